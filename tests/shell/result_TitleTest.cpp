/*
 * Checks what each result panel says about the outcome: the title, the reason and the face. Tests
 * open the result with a mode, a winner and a language through ResultFixture, then read panel 0
 * and panel 1 separately, since the same outcome reads differently from each side. Winners count
 * from 0, while the titles count players from 1.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "result_Fixture.h"

namespace pv::test {
namespace {

class ResultTitleTest : public ::testing::Test, public ResultFixture {
protected:
  std::string face(int panel) { return t.find("g_result" + std::to_string(panel) + "/i_face")->widget->picture; }
  // Either of the two pictures will do, because the choice between them varies from one opening to
  // the next.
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

// In mode 4 both panels name the winner, so winner 2 reads "3Player" twice. In mode 3 winners 0
// and 3 are one team and 1 and 2 the other, so winner 3 gives panel 0 the "1,4 Player" title. In
// mode 2 each panel speaks for its own player.
TEST_F(ResultTitleTest, TitlesByModeAndWinner) {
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
      // Only the losing titles contain "..", in either language, so the expected title also tells
      // which kind of face to expect. In mode 4 neither title has it, and both panels must show a
      // winning face.
      bool lost = std::string(n == 0 ? c.title0 : c.title1).find("..") != std::string::npos;
      EXPECT_TRUE(lost ? losing_face(n) : winning_face(n)) << "panel " << n << ": " << face(n);
    }
  }
}

struct ReasonCase {
  const char* game;
  int mode;
  int winner;
  const char* reason;
  const char* lang;
  const char* reason0;
  const char* reason1;
};

// The same reason is worded for each side: when player 0 wins ninja by "out_of_energy", panel 0
// speaks of the opponent and panel 1 of itself. An empty or unknown reason, or one that belongs to
// another game, leaves the line empty.
TEST_F(ResultTitleTest, EachPanelSaysWhyFromItsOwnSide) {
  const ReasonCase cases[] = {
      {"ninja", 2, 0, "out_of_energy", "eng", "Opponent out of energy", "Out of energy"},
      {"duck", 0, 0, "out_of_energy", "Korean", "에너지가 바닥났어요", ""},
      {"jewel", 2, 1, "goal_reached", "eng", "Opponent reached the goal first", "Reached the goal first"},
      {"jewel", 0, 0, "goal_reached", "eng", "Goal reached", ""},
      {"sachunsung", 2, 0, "time_up", "eng", "Opponent's time is up", "Time up"},
      {"sachunsung", 0, 1, "time_up", "Korean", "시간 초과", ""},
      {"zezaduduvo", 2, 1, "tank_destroyed", "eng", "Tank destroyed", "Enemy tank destroyed"},
      {"zezaduduvo", 3, 1, "last_standing", "eng", "Tank destroyed", "Last tank standing"},
      {"dediduvuzev", 0, 1, "out_of_turns", "eng", "Out of turns", ""},
      {"jewel", 2, 0, "", "eng", "", ""},
      {"jewel", 2, 0, "no such reason", "eng", "", ""},
      {"sachunsung", 2, 0, "tank_destroyed", "eng", "", ""},  // another game's own reason
      {"dediduvuzev", 0, 0, "enemy_destroyed", "Korean", "상대 탱크를 폭파했어요", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " mode " + std::to_string(c.mode) + " " + c.reason);
    // Written before open(), so the reason is in place when the panels are filled, and written for
    // every case, so none inherits the one before.
    t.cmd({{"cmd", "pref_set"}, {"key", "result_reason"}, {"text", c.reason}});
    ASSERT_TRUE(open(c.game, c.mode, c.winner, 0, c.lang));
    EXPECT_EQ(shown_text(t, "g_result0/t_reason"), c.reason0);
    // Below mode 2 there is no second panel to read, which is why those cases leave reason1 empty.
    if (c.mode >= 2) {
      EXPECT_EQ(shown_text(t, "g_result1/t_reason"), c.reason1);
    }
  }
}

// Korean is the fallback: an unset language and one the game does not know both get it.
TEST_F(ResultTitleTest, EveryLanguageButEnglishReadsKorean) {
  for (const char* lang : {"", "Korean", "fr"}) {
    ASSERT_TRUE(open("jewel", 2, 0, 0, lang));
    EXPECT_EQ(title(0), "승리 !!!") << lang;
  }
}

TEST_F(ResultTitleTest, FacesComeFromTheFirstTwoOfEachKind) {
  bool seen[2] = {false, false};
  // Each opening picks a face anew. If both were equally likely, 40 openings would show just one
  // of them about twice in 2^40 runs, so a failure here is hardly chance.
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(open("jewel", 2, 0, 0));
    // Has to stop the test, as the line that fills seen would count any other picture as win0.
    ASSERT_TRUE(winning_face(0)) << face(0);
    ASSERT_TRUE(losing_face(1)) << face(1);
    seen[face(0) == "face/win1"] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]) << "both win faces turn up";
}

}  // namespace
}  // namespace pv::test
