// The end of a game: the continue offer, the co-operative wait, the match and the result.
#include "duck_screen.h"

#include "platform/store/PreferenceStore.h"

namespace pv::test {
namespace {

// find returns null for a name the screen does not hold, so call this only while the screen with
// the dialog is open.
bool dialog_shown(DuckScreen& s) { return s.app.find("g_convert_heart")->active; }
nlohmann::json press(DuckScreen& s, const std::string& button) {
  return s.app.cmd({{"cmd", "press"}, {"object", "g_convert_heart/" + button}});
}
// The first number is the hearts owned, the second is carried along: the default 5,0 reads 4,0
// once the screen is open and the game is paid for.
std::string gamedata(DuckScreen& s) { return s.app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"]; }

// Two players are in the match, yet 5,7 becomes 4,7 and not 3,7: only one camera may charge.
TEST(DuckFlow, PlayerOnesCameraPaysOneHeartForTheGame) {
  DuckScreen s({.gametype = 2, .gamedata = "5,7"});
  EXPECT_EQ(gamedata(s), "4,7");
}

TEST(DuckFlow, TheEndDiesWaits150FramesAndOffersTheContinue) {
  DuckScreen s({});
  s.g().f_end();
  EXPECT_FALSE(s.g().playing);
  EXPECT_EQ(s.duck().find("duck0")->animator->animation, "die");
  EXPECT_NE(s.app.find("p_feather0"), nullptr);
  // Stopping one frame short pins the length of the wait: a count that is off by one fails here or
  // at the next check.
  s.app.frames(149);
  EXPECT_FALSE(dialog_shown(s));
  s.app.frames(1);
  EXPECT_TRUE(dialog_shown(s));
  EXPECT_EQ(s.app.engine().screen().name(), "duck_game");
}

TEST(DuckFlow, AContinueShieldsRefillsAndPutsTheDuckBack) {
  DuckScreen s({});
  s.g().score = 12;
  s.g().fl_energy = 0;
  s.app.frames(100 + 150);  // the bar drains a hundredth a frame, then the end waits
  ASSERT_TRUE(dialog_shown(s));
  EXPECT_EQ(press(s, "b_accept")["ok"], true);
  EXPECT_TRUE(s.g().playing);
  EXPECT_EQ(s.g().fl_energy, 1);
  EXPECT_EQ(s.g().in_shield, 300);
  EXPECT_EQ(s.duck().position.x, -200);
  EXPECT_EQ(s.duck().position.y, 700);
  EXPECT_EQ(s.duck().find("duck0")->animator->animation, "idle");
  EXPECT_EQ(gamedata(s), "3,0");  // one for the game, one for the continue
  s.app.frames(2);
  EXPECT_FALSE(dialog_shown(s));
  EXPECT_EQ(s.g().score, 12);
}

TEST(DuckFlow, TheWorldStandsStillBehindTheOfferAndMovesOnAfterTheContinue) {
  DuckScreen s({});
  s.g().f_end();
  s.app.frames(150);
  ASSERT_TRUE(dialog_shown(s));
  SceneObject& world = *s.app.find("g_move0");
  float x = world.position.x;
  std::string stage = s.g().phase_back;
  s.app.frames(600);  // longer than a stage's fade
  EXPECT_EQ(world.position.x, x);
  EXPECT_EQ(s.g().phase_back, stage);
  press(s, "b_accept");
  s.app.frames(2);
  EXPECT_FALSE(dialog_shown(s)) << "the dialog still closes itself";
  // The world scrolls towards negative x, so moving on means a smaller x.
  EXPECT_LT(world.position.x, x);
  EXPECT_EQ(s.app.engine().time_scale(), 1);
}

TEST(DuckFlow, TheBackDialogOverTheOfferLeavesTheWorldStill) {
  DuckScreen s({});
  s.g().f_end();
  s.app.frames(150);
  ASSERT_TRUE(dialog_shown(s));
  // The back dialog must not set the time scale back to 1 while the offer is still up, or the
  // stage would scroll on behind it.
  for (int i = 0; i < 2; ++i) {
    s.app.cmd({{"cmd", "key"}, {"key", "escape"}});
    s.app.frames(1);
  }
  EXPECT_EQ(s.app.engine().time_scale(), 0);
  press(s, "b_cancel");  // no continue: the result screen runs at full speed
  s.app.frames(1);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.app.engine().time_scale(), 1);
}

TEST(DuckFlow, CancelGoesToTheResultWithTheScore) {
  DuckScreen s({});
  s.g().score = 37;
  s.g().f_end();
  s.app.frames(150);
  press(s, "b_cancel");
  s.app.frames(1);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  EXPECT_EQ(s.prefs().get_int("duck_single_turn_last"), 37);
  EXPECT_EQ(s.prefs().get_int("playtime"), 37);
  EXPECT_FLOAT_EQ(s.prefs().get_float("duck_single_reward_coin"), 1.0f);
  EXPECT_EQ(s.prefs().get_int("duck_single_reward_heart"), 0);
}

TEST(DuckFlow, ARankingAttemptGoesToTheResultAtOnce) {
  DuckScreen s({.tryrank = 1});
  s.g().f_end();
  // 150 frames of waiting and one for the screen to change; no button is pressed, so an offer
  // would leave the game on duck_game.
  s.app.frames(151);
  // The result screen passes a won attempt on to the ranking in the frame it opens.
  EXPECT_EQ(s.app.engine().screen().name(), "ranking");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

TEST(DuckFlow, InTheMatchTheFirstDuckDownLoses) {
  DuckScreen s({.gametype = 2});
  // The second player's world lies 5000 to the right, and the duck starts 200 left of its camera:
  // 5000 - 200 = 4800.
  EXPECT_EQ(s.duck(1).position.x, 4800);
  EXPECT_EQ(s.cam(1).object().position.x, 5000);
  s.g(1).f_end();
  s.app.frames(151);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

TEST(DuckFlow, CoOperativeDucksWaitForEachOtherAndAContinueRevivesBoth) {
  DuckScreen s({.gametype = 1});
  // Both ducks share the first player's world, so player 1 has no world or background of its own
  // and its g_move is null; code that runs for both players must allow for that.
  EXPECT_EQ(s.app.find("g_move1"), nullptr);
  EXPECT_EQ(s.app.find("back1"), nullptr);
  EXPECT_EQ(s.g(1).g_move, nullptr);
  s.g(0).f_end();
  // Far longer than the 150 frames, so one duck down alone does not open the offer; the wait is
  // counted from the second end.
  s.app.frames(400);
  EXPECT_FALSE(dialog_shown(s));
  s.g(1).f_end();
  s.app.frames(150);
  ASSERT_TRUE(dialog_shown(s));
  press(s, "b_accept");
  for (int p : {0, 1}) {
    EXPECT_TRUE(s.g(p).playing) << p;
    EXPECT_EQ(s.g(p).fl_energy, 1) << p;
    EXPECT_EQ(s.g(p).in_end, 0) << p;
  }
  EXPECT_EQ(s.duck(1).position.x, 0);
  EXPECT_EQ(s.duck(1).position.y, 700);
  // Twice the wait: an end left counting in either player would have opened the offer again by
  // now.
  s.app.frames(300);
  EXPECT_EQ(s.app.engine().screen().name(), "duck_game");
  EXPECT_FALSE(dialog_shown(s));
}

TEST(DuckFlow, CoOperativeScoreLettersAndDashAreShared) {
  DuckScreen s({.gametype = 1});
  s.g(0).f_score(9);
  EXPECT_EQ(s.app.find("g_1/t_score")->display_text(), "9");
  s.g(0).f_gain_heart(2);
  EXPECT_EQ(s.app.find("g_1/g_hearttext/t_h2")->widget->color, s.app.find("g_0/g_hearttext/t_h2")->widget->color);
  s.g(0).f_item(5);
  EXPECT_EQ(s.g(1).in_shield, 400);
}

TEST(DuckFlow, InTheMatchLettersAreNotMirrored) {
  DuckScreen s({.gametype = 2});
  Color before = s.app.find("g_1/g_hearttext/t_h2")->widget->color;
  s.g(0).f_gain_heart(2);
  EXPECT_EQ(s.app.find("g_1/g_hearttext/t_h2")->widget->color, before);
}

TEST(DuckFlow, FiveLettersPayAHeart) {
  DuckScreen s({});
  // The fifth different letter completes the set: the game's price left 4 hearts, the reward makes
  // it 5, and the letters are cleared so that a new set can begin.
  for (int k = 0; k < 5; ++k) s.g().f_gain_heart(k);
  EXPECT_EQ(gamedata(s), "5,0");
  EXPECT_EQ(s.g().in_hearts, (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace pv::test
