/*
 * Runs the items of the ninja game on a real screen. The item0 string given to NinjaScreen holds
 * one character per slot, quiet() stops the spawning, and f_sel_buy uses a slot by its index.
 * Effects are timed in frames, so the tests step up to the last frame of an effect and then past
 * it; ending a frame early or late fails them.
 */
#include "ninja_screen.h"
#include "platform/engine/Players.h"

namespace pv::test {
namespace {

TEST(NinjaItems, TheShurikenItemsLastAsLongAsTheirTimerBar) {
  struct Case {
    char item;
    int type;
  } cases[] = {{'0', 1}, {'1', 2}, {'2', 3}, {'3', 4}, {'6', 5}};
  for (const Case& c : cases) {
    NinjaScreen s(0, std::string(1, c.item));
    s.quiet();
    s.g().f_sel_buy(0);
    EXPECT_EQ(s.g().in_dagger_type, c.type) << c.item;
    EXPECT_EQ(s.g().g_fire_d->name, "dagger" + std::to_string(c.type));
    s.app.frames(285);
    EXPECT_EQ(s.g().in_dagger_type, c.type);
    s.app.frames(1);
    EXPECT_EQ(s.g().in_dagger_type, 0) << "the bar has run out after 286 frames";
    EXPECT_EQ(s.g().g_fire_d->name, "dagger0");
  }
}

TEST(NinjaItems, ASecondShurikenItemReplacesTheFirstWhoseTimerNoLongerCounts) {
  NinjaScreen s(0, "03");
  s.quiet();
  s.g().f_sel_buy(0);
  s.app.frames(100);
  s.g().f_sel_buy(1);
  EXPECT_EQ(s.g().in_dagger_type, 4);
  s.app.frames(200);
  EXPECT_EQ(s.g().in_dagger_type, 4) << "the first bar ran out, but it is no longer in use";
  // 200 + 86 gives the second item its full 286 frames, counted from its own use. The first bar
  // started 100 frames earlier and ended within the 200.
  s.app.frames(86);
  EXPECT_EQ(s.g().in_dagger_type, 0);
}

TEST(NinjaItems, EnergyItemAddsHalfAndShowsAtOnce) {
  NinjaScreen s(0, "4");
  s.quiet();
  // Energy falls from 1 to 0.2 first, so the half added by the item fits under full and gives 0.7.
  s.g().f_energy(-0.8f);
  s.app.frames(100);
  s.g().f_sel_buy(0);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.7f);
  // No frame is stepped between the use and this line, so the bar must be redrawn inside the call
  // itself.
  EXPECT_FLOAT_EQ(s.app.find("g_0/i_energy")->scale.x, 0.7f);
  s.g().f_sel_buy(1);  // an empty slot
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.7f);
}

TEST(NinjaItems, TheShieldLasts500FramesAndKeepsItsSwirlTillThen) {
  NinjaScreen s(0, "5");
  s.quiet();
  s.g().f_sel_buy(0);
  EXPECT_EQ(s.g().in_shield, 500);
  ASSERT_NE(s.g().p_shield, nullptr);
  s.g().f_energy(-0.5f);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1);
  s.app.frames(499);
  EXPECT_EQ(s.count("p_twist"), 1) << "the swirl stays while the shield is up";
  s.app.frames(1);
  EXPECT_EQ(s.g().in_shield, 0);
  EXPECT_EQ(s.g().p_shield, nullptr);
  // The pointer is cleared on the 500th frame, but the swirl object is counted one frame later,
  // when it has left the screen.
  s.app.frames(1);
  EXPECT_EQ(s.count("p_twist"), 0);
  s.g().f_energy(-0.5f);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.5f);
}

TEST(NinjaItems, RapidFireLasts350Frames) {
  NinjaScreen s(0, "7");
  s.quiet();
  s.g().f_sel_buy(0);
  EXPECT_EQ(s.g().in_auto, 350);
  s.app.frames(350);
  EXPECT_EQ(s.g().in_auto, 0);
}

TEST(NinjaItems, AnItemPressBlocksThrowingUntilTenFramesAfterItsRelease) {
  NinjaScreen s(0, "7");
  s.quiet();
  EXPECT_EQ(s.app.cmd({{"cmd", "down"}, {"object", "g_0/g_buy/i_buy_s/i_buy_s_0"}})["ok"], true);
  EXPECT_TRUE(s.g().bo_item);
  EXPECT_EQ(s.app.cmd({{"cmd", "up"}, {"object", "g_0/g_buy/i_buy_s/i_buy_s_0"}})["ok"], true);
  s.touch("began", 360, 200);
  s.app.frames(2);
  // A 200 px drag is long enough to throw, so an empty list of daggers shows the block at work.
  s.touch("ended", 360, 400);
  s.app.frames(2);
  EXPECT_TRUE(Players::controllers<c_dagger>(s.app.engine().screen()).empty()) << "blocked";
  // 2 + 2 + 6 frames since the release make the ten.
  s.app.frames(6);
  EXPECT_FALSE(s.g().bo_item);
}

}  // namespace
}  // namespace pv::test
