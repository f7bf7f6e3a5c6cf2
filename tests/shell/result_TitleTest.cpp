/*
 * Checks the title and the face picture on both result panels for the modes with more than one
 * player, and which language the titles use. Each case opens the result screen anew with a mode, a
 * winner and a language, then compares the two panels. The face is checked against the title, so a
 * panel cannot announce a win with a losing face.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "result_Fixture.h"

namespace pv::test {
namespace {

class ResultTitleTest : public ::testing::Test, public ResultFixture {
protected:
  std::string face(int panel) { return t.find("g_result" + std::to_string(panel) + "/i_face")->widget->picture; }
  bool winning_face(int panel) { return face(panel) == "face/win0" || face(panel) == "face/win1"; }
  bool losing_face(int panel) { return face(panel) == "face/lose0" || face(panel) == "face/lose1"; }
};

struct TitleCase {
  int mode;
  int winner;
  const char* lang;
  const char* title0;
  const char* title1;
};

TEST_F(ResultTitleTest, TitlesByModeAndWinner) {
  // Winners count from 0, titles from 1. Mode 4 puts the same title on both panels. Mode 3 pairs
  // winners 0 and 3 as "1,4" on panel 0, and 1 and 2 as "2,3" on panel 1.
  const TitleCase cases[] = {
      {4, 2, "eng", "3Player WIN !!!", "3Player WIN !!!"},
      {4, 0, "Korean", "1Player 승리 !!!", "1Player 승리 !!!"},
      {3, 0, "eng", "1,4 Player WIN !!!", "LOSE.."},
      {3, 3, "", "1,4 Player 승리 !!!", "패배.."},
      {3, 1, "eng", "LOSE..", "2,3 Player WIN !!!"},
      {3, 2, "eng", "LOSE..", "2,3 Player WIN !!!"},
      {2, 0, "eng", "WIN !!!", "LOSE.."},
      {2, 1, "Korean", "패배..", "승리 !!!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " winner " + std::to_string(c.winner) + " " + c.lang);
    ASSERT_TRUE(open("zezaduduvo", c.mode, c.winner, 0, c.lang));
    EXPECT_EQ(title(0), c.title0);
    EXPECT_EQ(title(1), c.title1);
    for (int n : {0, 1}) {
      // Two dots occur only in the losing titles of both languages, so they tell which kind of
      // face to expect.
      bool lost = std::string(n == 0 ? c.title0 : c.title1).find("..") != std::string::npos;
      EXPECT_TRUE(lost ? losing_face(n) : winning_face(n)) << "panel " << n << ": " << face(n);
    }
  }
}

TEST_F(ResultTitleTest, EveryLanguageButEnglishReadsKorean) {
  for (const char* lang : {"", "Korean", "fr"}) {
    ASSERT_TRUE(open("jewel", 2, 0, 0, lang));
    EXPECT_EQ(title(0), "승리 !!!") << lang;
  }
}

TEST_F(ResultTitleTest, FacesComeFromTheFirstTwoOfEachKind) {
  bool seen[2] = {false, false};
  // The face varies between openings, so one opening cannot show both; 40 make a missed face very
  // unlikely if the two are equally likely.
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(open("jewel", 2, 0, 0));
    ASSERT_TRUE(winning_face(0)) << face(0);
    ASSERT_TRUE(losing_face(1)) << face(1);
    seen[face(0) == "face/win1"] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]) << "both win faces turn up";
}

}  // namespace
}  // namespace pv::test
