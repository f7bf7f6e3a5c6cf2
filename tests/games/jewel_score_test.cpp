// Scoring on the jewel screen: the score gauge, the combo, the shared gauge of mode 1, the heart
// letters and the result.
#include "jewel_screen.h"

namespace pv::test {
namespace {

// The kind at (x, z) is (x + z) % 4, so no two jewels side by side or one above the other match
// and the board holds no run of three. With this layout, what the tests see comes from the changes
// they make themselves.
const std::vector<std::string> kQuiet = {"0123012", "1230123", "2301230", "3012301", "0123012",
                                         "1230123", "2301230", "3012301", "0123012"};

JewelScreen::Keys mode(int gametype, int tryrank = 0) {
  JewelScreen::Keys k;
  k.gametype = gametype;
  k.tryrank = tryrank;
  return k;
}

// The kinds are set while the show still runs, since runs on the board are removed as play begins.
// A failed ASSERT in SetUp keeps the test body from running, so each test can count on the phase
// "play".
class JewelScore : public ::testing::Test {
protected:
  void SetUp() override {
    s.set_kinds(kQuiet);
    s.skip_show();
    ASSERT_EQ(s.g().phase, "play");
  }
  JewelScreen s{mode(0)};
};

// Each rise is the score after the new points times 0.0004: 3 gives 0.0012, 6 gives 0.0024 and 10
// gives 0.004. The same three jewels are therefore worth more later in the game.
TEST_F(JewelScore, EachScoringRaisesTheGaugeByTheScoreSoFar) {
  c_game_jewel& g = s.g();
  float before = 0;
  for (auto [n, rise] : {std::pair{3, 0.0012f}, {3, 0.0024f}, {4, 0.004f}}) {
    g.f_score(n);
    EXPECT_NEAR(g.g_score->scale.y - before, rise, 1e-6) << n;
    before = g.g_score->scale.y;
  }
  EXPECT_EQ(g.score, 10);
  // Coloured by the raised gauge plus one more step: 0.0076 + 0.004.
  Color c = g.g_score->widget->color;
  EXPECT_NEAR(c.r, 1 - 0.0116f, 1e-5);
  EXPECT_NEAR(c.g, 0.0116f, 1e-5);
  EXPECT_NEAR(c.b, 0.0116f, 1e-5);
  EXPECT_EQ(g.phase, "play");
}

// At 21 points the step is 0.0084, which takes the gauge from 0.99 to 0.9984, still under 1. The
// win is expected all the same; counting one more step, as the colour does, gives 1.0068.
TEST_F(JewelScore, AGaugeAtNinetyNineWithTwentyPointsIsWonByAnyScoring) {
  c_game_jewel& g = s.g();
  g.g_score->scale.y = 0.99f;
  g.score = 20;
  g.f_score(1);
  EXPECT_EQ(g.phase, "over_win");
}

// Three jewels add 0.06 of the time bar: 0.5 becomes 0.56, while 0.98 would become 1.04 and is
// held at exactly 1. No frame runs between setting the bar and reading it, so no time drains in
// between.
TEST_F(JewelScore, ScoringAddsTimeUpToFull) {
  c_game_jewel& g = s.g();
  s.app.find("g_0/i_time")->scale.x = 0.5f;
  g.f_score(3);
  EXPECT_NEAR(g.time_gauge(), 0.56f, 1e-5);
  s.app.find("g_0/i_time")->scale.x = 0.98f;
  g.f_score(3);
  EXPECT_EQ(g.time_gauge(), 1);
}

TEST_F(JewelScore, ScoringsWithinAHundredFramesMakeACombo) {
  c_game_jewel& g = s.g();
  g.f_score(3);
  EXPECT_EQ(g.in_combo, 1);
  s.app.frames(80);
  g.f_score(4);
  EXPECT_EQ(g.in_combo, 2);
  EXPECT_EQ(s.app.find("g_0/t_exp2")->widget->text, "2COMBO!");
  EXPECT_EQ(g.score, 7);  // the combo does not change the points
  // These frames follow the second scoring and go one past the hundred, so the next scoring counts
  // as the first of a new combo.
  s.app.frames(101);
  g.f_score(3);
  EXPECT_EQ(g.in_combo, 1);
}

TEST(JewelScoreCoop, TheSharedGaugeRisesTwicePerScoring) {
  JewelScreen s(mode(1));
  s.set_kinds(kQuiet);
  s.skip_show();
  s.app.frames(1);
  c_game_jewel& g0 = s.g(0);
  c_game_jewel& g1 = s.g(1);
  ASSERT_EQ(g1.phase, "play");
  // Both controllers hold the same gauge object and the same board, so a change made through
  // player 1 is at once seen by player 2.
  EXPECT_EQ(g1.g_score, g0.g_score);
  EXPECT_EQ(g1.board(), g0.board());
  g0.f_score(3);
  // Two rises of 3 * 0.0004 each, while the 3 points themselves are counted once for each player.
  EXPECT_NEAR(g0.g_score->scale.y, 0.0024f, 1e-6);
  EXPECT_EQ(g0.score, 3);
  EXPECT_EQ(g1.score, 3);
  // Player 2's panel has a gauge object of its own, which is read after a frame has passed since
  // the scoring.
  s.app.frames(1);
  // Player 2's own gauge shows the shared one.
  EXPECT_NEAR(s.app.find("g_1/i_score")->scale.y, 0.0024f, 1e-6);
}

TEST(JewelHeartLetters, TheFifthLetterGrantsAHeartAtOnce) {
  JewelScreen s(mode(0));
  // Letters 0 to 3 are already marked in the preferences, so the jewel carrying letter 4 completes
  // the set.
  for (int k = 0; k < 4; ++k) s.prefs().set_int("jewel_heart_" + std::to_string(k), 1);
  std::vector<std::string> rows = kQuiet;
  rows[0] = "1113012";  // removed as play begins
  s.set_kinds(rows);
  // The letter goes on the middle jewel of the run 1 1 1. set_kinds leaves type_h alone, so the
  // picture has to be refreshed by hand before its texture is checked.
  s.at(1, 0).type_h = 4;
  s.at(1, 0).f_texture();
  EXPECT_EQ(s.at(1, 0).object().material->texture, "texture/sachunsung/card/b_90");
  // Must be read before the show is skipped, because the run is removed, and the heart granted, as
  // play begins.
  int hearts = s.hearts();
  s.app.cmd({{"cmd", "sounds"}});
  s.skip_show();
  EXPECT_EQ(s.hearts(), hearts + 1);
  // Granting the heart clears all five marks, both the stored ones and the ones on screen, so that
  // a new set can start.
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(s.prefs().get_int("jewel_heart_" + std::to_string(k)), 0);
    EXPECT_EQ(s.app.find("g_0/t_h" + std::to_string(k))->widget->color, (Color{0, 0, 0, 1}));
  }
  auto sounds = s.app.cmd({{"cmd", "sounds"}})["sounds"];
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "wav/gain_heart"), sounds.end());
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "wav/heart_plus"), sounds.end());
}

TEST(JewelHeartLetters, ALetterShortOfFiveIsOnlyMarked) {
  JewelScreen s(mode(0));
  std::vector<std::string> rows = kQuiet;
  rows[0] = "1113012";
  s.set_kinds(rows);
  // This jewel belongs to the run removed as play begins; its letter alone leaves the set
  // incomplete.
  s.at(0, 0).type_h = 2;
  int hearts = s.hearts();
  s.skip_show();
  EXPECT_EQ(s.hearts(), hearts);
  EXPECT_EQ(s.prefs().get_int("jewel_heart_2"), 1);
  EXPECT_EQ(s.app.find("g_0/t_h2")->widget->color, (Color{0.6f, 0.8f, 0, 1}));
}

TEST(JewelResult, TheWinWritesTheScoreTimesFourAndOpensTheResult) {
  JewelScreen s(mode(0, 1));
  s.set_kinds(kQuiet);
  s.skip_show();
  c_game_jewel& g = s.g();
  g.g_score->scale.y = 0.99f;
  g.score = 20;
  g.f_score(3);
  s.app.frames(1);
  EXPECT_EQ(g.phase, "result_win");
  EXPECT_EQ(s.app.find("g_0/t_exp2")->widget->text, "win!");
  s.app.frames(105);  // the message fades by 0.01 a frame
  // The result screen passes a won ranking attempt on to the ranking in the frame it opens.
  EXPECT_EQ(s.app.engine().screen().name(), "ranking");
  // A win is stored as 0 and a loss as 1. The score written is (20 + 3) * 4 = 92.
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  EXPECT_EQ(s.prefs().get_int("jewel_single_turn_last"), 23 * 4);
  EXPECT_GT(s.prefs().get_int("playtime"), 0);
}

TEST(JewelResult, TimeRunningOutFails) {
  JewelScreen s(mode(0));
  s.set_kinds(kQuiet);
  s.skip_show();
  // A marker value: any write to the key during the lost game would replace it.
  s.prefs().set_int("playtime", 777);
  s.app.find("g_0/i_time")->scale.x = 0.001f;
  s.app.frames(3);
  EXPECT_EQ(s.g().phase, "result_fail");
  s.app.frames(105);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
  EXPECT_EQ(s.prefs().get_int("playtime"), 777);  // only a ranking attempt writes it
}

TEST(JewelResult, ASwapLandingAfterTheTimeRanOutLeavesTheBoardLost) {
  JewelScreen s(mode(0));
  std::vector<std::string> rows = kQuiet;
  // Moving the 0 of (4, 4) up into (4, 3) makes row 3 end in 0 0 0.
  rows[3] = "3012300";
  // The 0 that stood at (6, 2) would touch the finished run from above. As a 1 it leaves three
  // zeros with no fourth beside them, which fits the score of 3 checked below.
  rows[2][6] = '1';
  s.set_kinds(rows);
  s.skip_show();
  c_game_jewel& g = s.g();
  g.fl_score_value = 0.5f;  // the late run would reach the goal
  s.swipe(4, 4, 0, 40);
  // The case depends on the swap still being under way when the time is emptied; had it landed
  // already, the run would have scored during play.
  ASSERT_TRUE(s.at(4, 4).sliding());
  s.app.find("g_0/i_time")->scale.x = 0.001f;
  s.app.frames(12);
  // The late run is still removed and counted, but the phase stays lost.
  EXPECT_EQ(g.score, 3);
  EXPECT_EQ(g.phase, "result_fail");
  s.app.frames(105);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
}

}  // namespace
}  // namespace pv::test
