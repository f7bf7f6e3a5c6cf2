// The duck's jump, its shots, its energy and the ground that drains it.
#include "duck_screen.h"

namespace pv::test {
namespace {

TEST(DuckJump, StrengthFollowsTheTouchLengthUpTo27Frames) {
  // Three points a frame, capped at 80: 26 frames give 78, and the 27th would give 81. A longer
  // hold adds nothing.
  const std::pair<int, float> cases[] = {{1, 3}, {10, 30}, {26, 78}, {27, 80}, {60, 80}};
  for (auto [frames, power] : cases) {
    DuckScreen s({});
    s.hover();
    s.g().f_touchbegan(100);
    s.app.frames(frames);
    EXPECT_EQ(s.g().jump_power, power) << frames;
    EXPECT_FLOAT_EQ(s.g().jumpbar->scale.x, power / 80) << frames;
    s.g().f_touchend(100);
    // Read before another frame runs, while the push is still waiting on the body.
    EXPECT_FLOAT_EQ(s.duck().body->pending_force.y, power * 1000) << frames;
    EXPECT_EQ(s.g().jumpbar->scale.x, 0);
    EXPECT_EQ(s.g().phase, "touchend");
  }
}

TEST(DuckJump, AReleaseAtOnceStillPushesWithNothingAndFires) {
  DuckScreen s({});
  s.hover();
  // Counted first because shots may already be in the air.
  int shots = s.count("dagger0");
  s.g().f_touchbegan(100);
  s.g().f_touchend(100);
  // No frame passed between touch and release, so no strength was gathered. The shot and the jump
  // animation come all the same.
  EXPECT_EQ(s.duck().body->pending_force.y, 0);
  EXPECT_EQ(s.count("dagger0"), shots + 1);
  EXPECT_EQ(s.duck().find("duck0")->animator->animation, "jump");
}

TEST(DuckJump, TouchesCountOnlyOnThePlayersOwnHalf) {
  DuckScreen s({.gametype = 2});
  auto touch = [&](const char* phase, float y) {
    s.app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", phase}, {"x", 360}, {"y", y}});
    // The game sees the touch during a frame, so one has to run before the phase is read.
    s.app.frames(1);
  };
  touch("began", 1000);  // player 2's half: above the middle, counted from the bottom
  EXPECT_EQ(s.g(0).phase, "");
  EXPECT_EQ(s.g(1).phase, "touchbegan");
  touch("ended", 1000);
  EXPECT_EQ(s.g(1).phase, "touchend");
  touch("began", 400);  // player 1's half
  EXPECT_EQ(s.g(0).phase, "touchbegan");
  // Lifted over the other half: the charge is dropped, no jump.
  touch("ended", 1000);
  // An empty phase marks a dropped charge; a release that jumps leaves "touchend".
  EXPECT_EQ(s.g(0).phase, "");
  EXPECT_EQ(s.g(0).jumpbar->scale.x, 0);
}

TEST(DuckJump, ATouchOnAnItemSlotIsNoJump) {
  DuckScreen s({.item0 = "0"});
  // The screen is the canvas's size here, so a widget's position is its pixel.
  SceneObject* slot = s.app.find("g_0/g_buy/i_buy_s/i_buy_s_0");
  Vec3 px = slot->world_position();
  s.app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", px.x}, {"y", px.y}});
  s.app.frames(1);
  EXPECT_EQ(s.g().phase, "");
}

TEST(DuckJump, SecondPlayerCannotJumpInTheSingleMission) {
  DuckScreen s({.gametype = 0});
  EXPECT_EQ(s.app.find("g_1"), nullptr);
  EXPECT_EQ(s.app.find("duck_1"), nullptr);
  // With two players this touch would be player 2's. Here nobody owns the upper half, and it must
  // not pass to player 1 instead.
  s.app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", 360}, {"y", 1000}});
  s.app.frames(1);
  EXPECT_EQ(s.g(0).phase, "");
}

TEST(DuckJump, EachPlayersFireKeyHeldChargesTheirJumpAndLettingGoJumps) {
  const std::pair<int, const char*> cases[] = {{0, "space"}, {1, "return"}};
  for (auto [p, key] : cases) {
    DuckScreen s({.gametype = 2});
    Input& in = s.app.engine().input();
    in.queue_key(key, true);
    // Ten frames at three points each fill 30 / 80 = 0.375 of the bar, hence the bound of 0.3
    // below.
    s.app.frames(10);
    EXPECT_EQ(s.g(p).phase, "touchbegan") << key;
    EXPECT_EQ(s.g(1 - p).phase, "") << key;
    EXPECT_GT(s.g(p).jumpbar->scale.x, 0.3f);
    in.queue_key(key, false);
    s.app.frames(1);
    EXPECT_EQ(s.g(p).phase, "touchend") << key;
  }
}

TEST(DuckJump, ThePlayersNumberKeySpendsTheirSlot) {
  DuckScreen s({.gametype = 2, .item0 = "2", .item1 = "2"});
  s.app.engine().input().queue_key_press("6");  // player 2's first slot
  s.app.frames(2);
  // Entry 5 of i_buy_ss shows the empty picture, so a slot that matches it has been spent. Player
  // 1 holds the same item, and theirs must stay.
  EXPECT_EQ(s.g(1).i_buy_ss[0]->widget->picture, s.g(1).i_buy_ss[5]->widget->picture) << "spent: shows the empty picture";
  EXPECT_NE(s.g(0).i_buy_ss[0]->widget->picture, s.g(0).i_buy_ss[5]->widget->picture);
}

TEST(DuckJump, TheMouseFliesTheDuckOnADesktop) {
  DuckScreen s({});
  s.hover();
  s.app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", 360}, {"y", 300}});
  s.app.frames(5);
  EXPECT_EQ(s.g().phase, "touchbegan");
  // The duck hovers while the button is down, so any height gained after this point comes from the
  // release.
  float y0 = s.duck().position.y;
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", false}, {"x", 360}, {"y", 300}});
  s.app.frames(6);
  EXPECT_EQ(s.g().phase, "touchend");
  EXPECT_GT(s.duck().position.y, y0);
}

TEST(DuckShots, AutomaticShotsComeEvery51FramesAndEvery6InRapidFire) {
  DuckScreen s({});
  s.hover();
  // Starting the count at 0 makes the next automatic shot fall exactly on the 51st frame, whatever
  // ran before.
  s.g().in_n = 0;
  int before = s.count("dagger0");
  s.app.frames(51);
  EXPECT_EQ(s.count("dagger0"), before + 1);
  s.g().f_item(3);
  s.g().in_n = 0;
  before = s.count("dagger0");
  s.app.frames(24);
  // 24 / 6 = 4 shots; the count was put back to 0 again so that the first interval is a whole one.
  EXPECT_EQ(s.count("dagger0"), before + 4);
}

TEST(DuckShots, PowerBulletsUseTheStrongerTemplateUntilTheirTimeRunsOut) {
  DuckScreen s({});
  s.hover();
  s.g().f_item(4);
  s.g().f_fire(0);
  SceneObject* shot = s.app.find("dagger1");
  ASSERT_NE(shot, nullptr);
  EXPECT_FLOAT_EQ(shot->get<c_dagger_duck>()->fl_power, 3);
  s.app.frames(400);
  // The time and the strength are checked together: once the counter reaches 0, the power returns
  // from 3 to 1 and f_fire goes back to dagger0.
  EXPECT_EQ(s.g().in_power_bullet, 0);
  EXPECT_EQ(s.g().fl_bullet_power, 1);
  int plain = s.count("dagger0");
  s.g().f_fire(0);
  EXPECT_EQ(s.count("dagger0"), plain + 1);
}

TEST(DuckEnergy, IsKeptBetweenNothingAndFullAndTheShieldTakesLosses) {
  DuckScreen s({});
  // Steps far larger than the bar check both ends: the value stops at 0 and at 1, and nothing left
  // over is carried into the next call.
  s.g().f_energy(-5.0f);
  EXPECT_EQ(s.g().fl_energy, 0);
  s.g().f_energy(5);
  EXPECT_EQ(s.g().fl_energy, 1);
  s.g().f_energy(-0.1f);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.9f);
  s.g().f_shield(10, 0);
  s.g().f_energy(-0.5f);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.9f);
  ASSERT_NE(s.g().p_shield, nullptr);
  EXPECT_EQ(s.g().p_shield->parent(), &s.duck());
  // One frame more than the shield's 10, so it has certainly ended. The next loss counts again:
  // 0.9 - 0.5 = 0.4.
  s.app.frames(11);
  EXPECT_TRUE(s.g().p_shield == nullptr || s.g().p_shield->removed());
  s.g().f_energy(-0.5f);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.4f);
}

TEST(DuckEnergy, EveryEnergyCallFadesTheEdgeFlashOneStep) {
  DuckScreen s({});
  s.g().f_energy(-0.1f);
  float a = s.g().i_edge->widget->color.a;
  s.g().f_shield(100, 0);
  s.g().f_energy(-0.1f);  // ignored, but the flash still fades
  // The fade goes by calls and not by frames: none ran in between, yet the flash is 0.024 weaker.
  EXPECT_NEAR(s.g().i_edge->widget->color.a, a - 0.024f, 1e-5);
}

TEST(DuckGround, RestingOnTheGroundDrainsAFullBarIn1000Frames) {
  DuckScreen s({});
  s.still();
  // Below the ground, so the duck is lifted back to the height of -140 and held there.
  s.duck().position.y = -200;
  s.app.frames(500);
  // Each frame at rest costs 1 / 1000 of the bar, so 500 frames leave half; the margin allows for
  // about 11 frames.
  EXPECT_NEAR(s.g().fl_energy, 0.5f, 0.011f);
  // Held: no fall builds up beyond the one step of gravity since the last hold.
  const float one_step = 9.81f * s.duck().body->gravity_scale / 60;
  EXPECT_NEAR(s.duck().position.y, -140, one_step / 60 + 0.1f);
  EXPECT_GE(s.duck().body->velocity.y, -one_step - 0.2f);
  // 980 frames in all, just short of empty, so the game still runs; the 40 after that pass the
  // thousandth and end it.
  s.app.frames(480);
  EXPECT_TRUE(s.g().playing);
  s.app.frames(40);
  EXPECT_EQ(s.g().fl_energy, 0);
  EXPECT_FALSE(s.g().playing);
}

TEST(DuckGround, TheSkyHoldsTheDuckAt600) {
  DuckScreen s({});
  s.duck().position.y = 900;
  s.app.frames(1);
  // One frame is enough to bring the duck down from 900 and stop any rise. Unlike the ground, the
  // upper limit costs no energy.
  EXPECT_LE(s.duck().position.y, 600.5f);
  EXPECT_LE(s.duck().body->velocity.y, 0.0f);
  EXPECT_EQ(s.g().fl_energy, 1);
}

}  // namespace
}  // namespace pv::test
