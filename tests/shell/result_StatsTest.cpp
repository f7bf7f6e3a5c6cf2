/*
 * Checks the figures on the result panels: scores, playing time, labels and stars. A test writes
 * the scores and time as preferences, opens the result through ResultFixture, and reads the
 * objects under g_result0 and g_result1, one panel for each side. Modes below 2 use only the first
 * panel. The star test also steps frames, as the stars appear over time.
 */
#include <gtest/gtest.h>

#include "platform/engine/Canvas.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "result_Fixture.h"
#include "shell/result/c_result.h"

namespace pv::test {
namespace {

class ResultStatsTest : public ::testing::Test, public ResultFixture {
protected:
  std::string part(int panel) { return "g_result" + std::to_string(panel) + "/"; }
  // Builds the full path from the panel down, because both panels hold objects of the same names.
  std::string stat(int panel, const std::string& what) { return shown_text(t, part(panel) + "g_stats/" + what); }
  // A hidden line is still in the scene but scaled to zero, so its scale tells, not whether it is
  // found.
  bool stat_shown(int panel, const std::string& what) {
    return t.find(part(panel) + "g_stats/" + what)->scale != Vec3{0, 0, 0};
  }
  // Call before open(): these are the values a finished game leaves for the result screen. An
  // empty score means that the game kept none, and the time is in hundredths of a second.
  void scores(const std::string& s0, const std::string& s1, int hundredths) {
    prefs().set_text("result_score0", s0);
    prefs().set_text("result_score1", s1);
    prefs().set_int("result_time", hundredths);
  }
};

struct ScoreCase {
  const char* name;
  int mode;
  const char* score0;
  const char* score1;
  const char* shown0;  // null: the score line is hidden
  const char* shown1;
};

// In mode 1 the pair shares one panel, so 700 and 500 must show as 1200; in mode 2 each panel
// keeps its own player's number.
TEST_F(ResultStatsTest, EachPanelShowsItsPlayersScoreAndAPairScoresTogether) {
  const ScoreCase cases[] = {
      {"versus: each panel its own player's", 2, "1200", "1450", "1200", "1450"},
      {"one player", 0, "860", "", "860", nullptr},
      {"co-operative: the pair's total", 1, "700", "500", "1200", nullptr},
      {"a game that keeps no scores", 2, "", "", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scores(c.score0, c.score1, 6512);
    ASSERT_TRUE(open("sachunsung", c.mode, 0, 0));
    const char* shown[] = {c.shown0, c.shown1};
    for (int n : {0, 1}) {
      if (c.mode < 2 && n == 1) continue;  // the hidden panel
      EXPECT_EQ(stat_shown(n, "t_score"), shown[n] != nullptr) << n;
      if (shown[n]) {
        EXPECT_EQ(stat(n, "t_score"), shown[n]) << n;
      }
      // 6512 hundredths are 65.12 seconds: 1 minute, 5 seconds and 12 hundredths. The time shows
      // even where the game keeps no scores.
      EXPECT_EQ(stat(n, "t_time"), "01:05:12") << n;
    }
  }
}

TEST_F(ResultStatsTest, AResultNoGameLeftShowsNoTimeAndLabelsFollowTheLanguage) {
  // A time of 0 stands for no time at all, so the value and its label are both hidden instead of
  // showing zeros.
  scores("", "", 0);
  ASSERT_TRUE(open("jewel", 2, 1, 0, "Korean"));
  EXPECT_FALSE(stat_shown(0, "t_time"));
  EXPECT_FALSE(stat_shown(0, "text_time"));
  EXPECT_EQ(stat(1, "text_time"), "시간");
  EXPECT_EQ(shown_text(t, "g_result0/g_gain/text_coin"), "코인");
  EXPECT_EQ(shown_text(t, "g_result0/b_next"), "다음");
  ASSERT_TRUE(open("jewel", 2, 1, 0, "eng"));
  EXPECT_EQ(stat(1, "text_score"), "Score");
}

TEST_F(ResultStatsTest, TheOnePlayerPanelStandsInTheMiddleAndAWinsStarsPopInTurn) {
  // Player 0 wins alone with a measure of 400, which earns all three stars.
  ASSERT_TRUE(open("jewel", 0, 0, 400));
  SceneObject& panel = *t.find("g_result0");
  EXPECT_EQ(panel.position, (Vec3{Canvas::kWidth / 2, Canvas::kHeight / 2, 0}));
  SceneObject* stars[3];
  for (int k = 0; k < 3; ++k) stars[k] = t.find("g_result0/g_stars/i_star_" + std::to_string(k));
  EXPECT_EQ(panel.get<c_result>()->in_stars, 3);
  EXPECT_EQ(stars[0]->scale, (Vec3{0, 0, 0})) << "not yet";
  // Ten frames in, the first star is still larger than its final size while the third has not
  // begun, which shows that they come one after another.
  t.frames(10);
  EXPECT_GT(stars[0]->scale.x, 1.0f) << "the first comes in large";
  EXPECT_EQ(stars[2]->scale, (Vec3{0, 0, 0}));
  // Fifty frames after opening, all three must rest at exactly their normal size.
  t.frames(40);
  for (SceneObject* s : stars) EXPECT_EQ(s->scale, (Vec3{1, 1, 1})) << "all three settled";

  // Winner 1 makes panel 0 the losing side, whose stars stand at full size from the start, without
  // the entrance a win gets.
  ASSERT_TRUE(open("jewel", 2, 1, 0));
  EXPECT_EQ(t.find("g_result1")->position, (Vec3{360, 960, 0})) << "two players keep their halves";
  EXPECT_EQ(t.find("g_result0")->get<c_result>()->in_stars, 0) << "a loss lights none";
  EXPECT_EQ(t.find("g_result0/g_stars/i_star_1")->scale, (Vec3{1, 1, 1})) << "its stars stand grey";
}

}  // namespace
}  // namespace pv::test
