/*
 * Plays ninja games to their end and checks which way they leave: through the offer to continue or
 * straight to the result. run_out() empties a player's energy and waits until the end has been
 * handled, after which a test presses a button of the dialog or reads the screen and the stored
 * keys. A match and a ranking attempt skip the offer, and in the co-operative mission player 1's
 * end decides. Refusing the offer needs one more frame before the result screen is checked.
 */
#include "ninja_screen.h"

namespace pv::test {
namespace {

bool dialog_shown(NinjaScreen& s) {
  // The dialog may be found while it is hidden, so being active decides.
  SceneObject* d = s.app.find("g_convert_heart");
  return d && d->active_in_hierarchy();
}
bool press(NinjaScreen& s, const std::string& button) {
  return s.app.cmd({{"cmd", "press"}, {"object", "g_convert_heart/" + button}})["ok"] == true;
}
// Player p's energy runs out; its bar drains and the end count runs.
void run_out(NinjaScreen& s, int p = 0) {
  s.g(p).f_energy(-1);
  // The bar needs 101 frames to drain before the player stops playing; the other 149 are for the
  // end count.
  s.app.frames(101 + 149);
}

TEST(NinjaFlow, GameOverOffersTheContinueAndAcceptingPlaysOnForOneHeart) {
  NinjaScreen s(0, "", "", 0, "3,0");
  s.g().f_score(40);
  run_out(s);
  EXPECT_FALSE(s.g().playing);
  EXPECT_FALSE(s.cam().playing) << "the stage stops with the player";
  ASSERT_TRUE(dialog_shown(s));
  // Starting the game spent one of the three hearts, so 2 are left here and 1 after the continue.
  EXPECT_EQ(s.app.find("g_convert_heart/t_heartcount")->display_text(), "2");
  ASSERT_TRUE(press(s, "b_accept"));
  EXPECT_TRUE(s.g().playing);
  EXPECT_TRUE(s.cam().playing);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1);
  EXPECT_EQ(s.g().score, 40) << "the score carries on";
  EXPECT_EQ(s.data(), "1,0");
  s.app.frames(1);
  EXPECT_FALSE(dialog_shown(s));
}

TEST(NinjaFlow, RefusingTheContinueWritesTheResultKeys) {
  NinjaScreen s(0);
  s.g().f_score(77);
  run_out(s);
  ASSERT_TRUE(press(s, "b_cancel"));
  s.app.frames(1);
  EXPECT_EQ(s.screen(), "result");
  // Giving up a single game is stored as 0, and the score of 77 goes into both keys below.
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  EXPECT_EQ(s.prefs().get_int("ninja_single_turn_last"), 77);
  EXPECT_EQ(s.prefs().get_int("playtime"), 77);
  EXPECT_FLOAT_EQ(s.prefs().get_float("ninja_single_reward_coin"), 1.0f);
  EXPECT_EQ(s.prefs().get_int("ninja_single_reward_heart"), 0);
}

TEST(NinjaFlow, InTheCoOperativeMissionOnlyPlayerOnesEndEndsTheGame) {
  NinjaScreen s(1);
  s.quiet();
  run_out(s, 1);
  s.app.frames(100);
  EXPECT_FALSE(s.g(1).playing) << "player 2 is out";
  EXPECT_EQ(s.screen(), "ninja_game") << "but the pair's game goes on";
  EXPECT_FALSE(dialog_shown(s));
  run_out(s, 0);
  ASSERT_TRUE(dialog_shown(s)) << "player 1's end offers the continue";
  ASSERT_TRUE(press(s, "b_accept"));
  EXPECT_TRUE(s.g(0).playing);
  EXPECT_TRUE(s.g(1).playing) << "the continue brings both back";
  EXPECT_FLOAT_EQ(s.g(1).fl_energy, 1);
  // Longer than the 250 frames of a whole run-out, so an end count left over from player 2 would
  // have shown by now.
  s.app.frames(300);
  EXPECT_EQ(s.screen(), "ninja_game") << "player 2's earlier end does not come back";
}

TEST(NinjaFlow, TheCoOperativePairIsPaidAsWinnersWhenItStops) {
  NinjaScreen s(1);
  s.quiet();
  s.g(0).f_score(50);
  s.g(1).f_score(50);
  run_out(s, 1);
  // Player 1 goes last, since this end brings up the offer that is refused below.
  run_out(s, 0);
  ASSERT_TRUE(press(s, "b_cancel"));
  s.app.frames(1);
  EXPECT_EQ(s.screen(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

TEST(NinjaFlow, TheCoOperativePairsFiveLettersPayOneHeart) {
  NinjaScreen s(1);
  s.quiet();
  for (int no = 0; no < 5; ++no) {
    // The letters come in at x -100, -50, 0, 50 and 100, each given three frames to pass before
    // the next is made.
    c_enermy& e = s.enemy("prefab/ninja/enermy/enermy_heart" + std::to_string(no), {no * 50.0f - 100, 10, 4}, no);
    e.object().body->velocity = {0, 0, -300};
    s.app.frames(3);
  }
  EXPECT_EQ(s.data(), "3,0") << "the game's heart spent, one heart gained";
  EXPECT_EQ(s.g(1).in_hearts, std::vector<int>(5, 0)) << "both sets start again";
}

TEST(NinjaFlow, TheMatchGoesStraightToTheResultWithTheOtherPlayerWinning) {
  NinjaScreen s(2);
  s.quiet();
  run_out(s, 0);
  EXPECT_EQ(s.screen(), "result") << "no continue offer";
  // Here the key holds the winning player, counted from 0, so 1 is player 2.
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
}

TEST(NinjaFlow, ARankingAttemptGoesStraightToTheResultAsWon) {
  NinjaScreen s(0, "", "", 1);
  s.quiet();
  s.g().f_score(300);
  run_out(s);
  EXPECT_EQ(s.screen(), "result") << "no continue offer";
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  EXPECT_EQ(s.prefs().get_int("playtime"), 300);
}

TEST(NinjaFlow, ALargeHitEndsTheGameOnlyOnceTheBarHasDrained) {
  NinjaScreen s(0);
  s.quiet();
  s.g().f_energy(-3);
  EXPECT_FLOAT_EQ(s.g().fl_energy, -2) << "no lower bound";
  // The drain takes the same 101 frames as in run_out, although the energy went to -2 and not to
  // 0.
  s.app.frames(100);
  EXPECT_TRUE(s.g().playing);
  s.app.frames(1);
  EXPECT_FALSE(s.g().playing);
}

}  // namespace
}  // namespace pv::test
