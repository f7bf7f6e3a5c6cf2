/*
 * These tests play the tank battle on a live ZezaScreen and check what its controllers and tanks
 * do. Input arrives as button commands, queued keys, pad events or mouse presses, or a test calls
 * the controller directly. Nothing takes effect until frames are stepped, so the frame counts are
 * part of what is tested. Tests that drive or shoot mostly clear the arena first, so that no block
 * stops a tank or a bullet.
 */
#include <cmath>
// Player tanks: driving, headings, held fire, the laser and paralysis, energy, items, the
// explosion and going out, and the keyboard.
#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

// Counts the normal-shot sounds in the answer to the sounds command; the comparison adds 1 or 0.
// The held-fire test depends on each call covering just the sounds since the previous call.
int fired(ZezaScreen& s) {
  int n = 0;
  nlohmann::json sounds = s.cmd({{"cmd", "sounds"}});
  for (const auto& c : sounds["sounds"]) n += c == "wav/fire0";
  return n;
}

// Player 2 sits across the screen, so the same button gives a heading half a turn away: up is 0
// for player 1 and 180 for player 2. Headings are compared exactly, so -90 would not match 270.
TEST(ZezaTank, TheButtonsTurnPlayerTwoTheOtherWayRound) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  struct Case {
    const char* button;
    float p0, p1;
  } cases[] = {{"b_up", 0, 180}, {"b_down", 180, 0}, {"b_right", 90, -90}, {"b_left", -90, 90}};
  for (const Case& c : cases) {
    for (int p : {0, 1}) {
      std::string b = "g_12/g_" + std::to_string(p) + "/" + c.button;
      ASSERT_EQ(s.cmd({{"cmd", "down"}, {"object", b}})["ok"], true) << b;
      s.app.frames(1);
      EXPECT_EQ(s.tank(p).rotation.y, p == 0 ? c.p0 : c.p1) << b;
      // Released before the next case, so that two directions are not held at once.
      s.cmd({{"cmd", "up"}, {"object", b}});
    }
  }
  EXPECT_EQ(s.g(0).in_move, 0);
}

TEST(ZezaTank, ATankDrivesAtItsSpeedUntilABlockStopsIt) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  // Cells are 100 wide, so offset -6 has its centre at z = -600 and its near face 50 before that.
  s.block(0, -6);  // its face at z = -650
  s.cmd({{"cmd", "down"}, {"object", "g_12/g_0/b_up"}});
  s.app.frames(30);
  // A check in mid-run: the tank has 80 units left before its centre stops near z = -690, 40 short
  // of the block's face.
  EXPECT_NEAR(s.tank(0).position.z, -770, 6);
  s.app.frames(200);
  EXPECT_NEAR(s.tank(0).position.z + 40, -650, 3);  // its nose against the block
  EXPECT_NEAR(s.tank(0).position.x, 0, 0.5);
}

// The gun interval is 50 frames here: one shot on the first frame, silence for 49 frames, then the
// second shot on the 50th.
TEST(ZezaTank, HeldFireShootsAtOnceThenEveryGunInterval) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  // The result is dropped on purpose: this empties the sound list, so the next count starts at the
  // press.
  fired(s);
  s.cmd({{"cmd", "down"}, {"object", "g_12/g_0/b_fire"}});
  s.app.frames(1);
  EXPECT_EQ(fired(s), 1);
  s.app.frames(49);
  EXPECT_EQ(fired(s), 0);
  s.app.frames(1);
  EXPECT_EQ(fired(s), 1);
  // Ten frames into the interval the button is let go and pressed again. The shot that follows
  // shows that a new press does not wait out the other 40 frames.
  s.app.frames(10);
  s.cmd({{"cmd", "up"}, {"object", "g_12/g_0/b_fire"}});
  s.cmd({{"cmd", "down"}, {"object", "g_12/g_0/b_fire"}});
  s.app.frames(1);
  EXPECT_EQ(fired(s), 1);  // pressed again: at once
  ASSERT_EQ(s.count("bullet0"), 3);
  auto* b = s.app.find("bullet0")->get<c_bullet>();
  EXPECT_EQ(b->p, 0);
  EXPECT_EQ(b->fl_power, 0.5f);
}

TEST(ZezaTank, EachShotAndItsTrailWearTheShootersColour) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  for (int p : {0, 1}) {
    s.g(p).f_fire(p == 0 ? 0 : 1);  // a normal shot and a paralysis shot
    SceneObject* b = s.app.find(p == 0 ? "bullet0" : "bullet1");
    ASSERT_NE(b, nullptr);
    Color own = s.g(p).g_mark->find("plate")->material->color;
    Color trail = b->find("trail")->material->color;
    // The trail may have its own transparency, so alpha is set to 1 on both sides and just red,
    // green and blue are compared.
    EXPECT_EQ((Color{trail.r, trail.g, trail.b, 1}), (Color{own.r, own.g, own.b, 1})) << p;
    if (p == 0) EXPECT_EQ(b->material->color, own) << "a normal shot is the shooter's";
    else EXPECT_NE(b->material->color, own) << "a special shot keeps its kind's colour";
  }
  // Without this the checks above would prove little: if both players shared a colour, a shot
  // wearing the wrong player's would still pass.
  EXPECT_NE(s.g(0).g_mark->find("plate")->material->color, s.g(1).g_mark->find("plate")->material->color);
}

// Paralysis lasts 200 frames, and the laser's 50 start counting down after it ends. The tank
// therefore stands for 250 frames in all, then obeys the move order it has had since the start.
TEST(ZezaTank, ParalysisHoldsTheLaserCounterUntilItIsOver) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  c_game_zezaduduvo& g = s.g(0);
  g.f_lazer();
  EXPECT_EQ(g.in_lazer, 50);
  g.f_electric();
  // The move order is set directly with no button held, so just the two counters can keep the tank
  // still.
  g.in_move = 1;
  Vec3 at = s.tank(0).position;
  s.app.frames(199);
  EXPECT_EQ(g.in_electric, 1);
  EXPECT_EQ(g.in_lazer, 50);
  s.app.frames(1);
  EXPECT_EQ(g.in_electric, 0);
  s.app.frames(50);
  EXPECT_EQ(g.in_lazer, 0);
  EXPECT_NEAR(s.tank(0).position.z, at.z, 0.5);  // it stood all along
  s.app.frames(5);
  EXPECT_GT(s.tank(0).position.z, at.z + 2);
}

TEST(ZezaTank, EnergyIsHeldToTenAndItsBarShowsIt) {
  ZezaScreen s({.gametype = 2});
  c_game_zezaduduvo& g = s.g(0);
  g.f_energy(-6);
  EXPECT_EQ(g.energy(), 4);
  EXPECT_EQ(g.g_energy->material->color, (Color{0.6f, 0.4f, 0.5f, 1}));
  // 4 + 10 would be 14, so this reaches the upper limit, and the bar's width follows the held
  // value.
  g.f_energy(10);
  EXPECT_EQ(g.energy(), 10);
  EXPECT_EQ(g.g_energy->scale.x, 10);
}

// Two fatal drains and a direct call all ask for the explosion, yet one explosion object appears
// and the countdown stands at 300. The tank is shrunk to nothing and lowered to y = -200, and the
// player counts as out on the 300th frame.
TEST(ZezaTank, ATankExplodesOnceHoweverManyHitsReachIt) {
  ZezaScreen s({.gametype = 2});
  c_game_zezaduduvo& g = s.g(1);
  g.f_energy(-10);
  g.f_energy(-10);
  g.f_exp();
  EXPECT_EQ(s.count("tank2_exp"), 1);
  EXPECT_EQ(g.in_gameover, 300);
  EXPECT_EQ(s.tank(1).scale, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.tank(1).position.y, -200);
  s.app.frames(299);
  EXPECT_FALSE(g.bo_gameover);
  s.app.frames(1);
  EXPECT_TRUE(g.bo_gameover);
  // The winner is stored as an index from 0, so 0 means player 1.
  EXPECT_EQ(s.prefs().get_int("winner"), 0);  // player 2 out: player 1 wins
}

TEST(ZezaTank, APlayerGoesOutShrunkAndResting) {
  ZezaScreen s({.gametype = 4});
  c_game_zezaduduvo& g = s.g(2);
  g.f_exp();
  s.app.frames(300);
  EXPECT_TRUE(g.bo_gameover);
  EXPECT_EQ(g.object().scale, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.tank(2).position, (Vec3{0, -200, 0}));
  EXPECT_EQ(s.count("tank2_exp"), 0);
  // Three players are still in, so the battle stays on its screen after one goes out.
  EXPECT_EQ(s.cmd({{"cmd", "screen"}})["screen"], "zezaduduvo_game");
}

TEST(ZezaTank, ATankThatDrivesOffTheFloorFallsAndExplodesWithinASecond) {
  ZezaScreen s({.gametype = 0});
  s.clear_arena();
  s.place(s.tank(0), 1300, -800);  // just past the floor's edge at 1250
  s.cmd({{"cmd", "down"}, {"object", "g_12/g_0/b_right"}});
  s.app.frames(60);
  EXPECT_GT(s.g(0).in_gameover, 0);
  // Energy is untouched: the fall sets off the explosion by itself, not by draining the tank.
  EXPECT_EQ(s.g(0).energy(), 10);
}

// The three characters of item0 fill slots 0 to 2, which act here as energy, laser and shield.
// Energy goes from 10 to 2 and the first slot adds 3, making 5; a second press must leave it at 5
// rather than 8.
TEST(ZezaTank, ItemSlotsActOnceAndThenShowTheEmptyPicture) {
  ZezaScreen s({.gametype = 0, .item0 = "075"});
  c_game_zezaduduvo& g = s.g(0);
  g.f_energy(-8);
  EXPECT_EQ(s.cmd({{"cmd", "press"}, {"object", "g_12/g_0/g_buy/i_buy_s_0"}})["ok"], true);
  EXPECT_EQ(g.energy(), 5);
  EXPECT_EQ(g.i_buy_ss[0]->widget->picture, "rect");
  s.cmd({{"cmd", "press"}, {"object", "g_12/g_0/g_buy/i_buy_s_0"}});
  EXPECT_EQ(g.energy(), 5);
  // The laser fires even while the tank is paralysed.
  g.f_electric();
  s.cmd({{"cmd", "press"}, {"object", "g_12/g_0/g_buy/i_buy_s_1"}});
  EXPECT_EQ(g.in_lazer, 50);
  EXPECT_EQ(s.count("bullet4"), 1);
  s.cmd({{"cmd", "press"}, {"object", "g_12/g_0/g_buy/i_buy_s_2"}});
  EXPECT_EQ(g.in_shield, 500);
  s.cmd({{"cmd", "press"}, {"object", "g_12/g_0/g_buy/i_buy_s_3"}});  // never bought
  EXPECT_EQ(g.i_buy_ss[3]->widget->picture, "rect");
}

TEST(ZezaTank, EachOfFourPlayersDrivesAndFiresWithTheirOwnZoneOfTheKeyboard) {
  // Each pair is a player's key for the screen's left and their fire key.
  const std::pair<const char*, const char*> zones[] = {{"a", "space"}, {"left", "return"}, {"j", "u"}, {"keypad 4", "keypad 0"}};
  for (int p = 0; p < 4; ++p) {
    ZezaScreen s({.gametype = 4});
    s.clear_arena();
    Input& in = s.engine().input();
    in.queue_key(zones[p].first, true);
    in.queue_key(zones[p].second, true);
    s.app.frames(1);
    // All four tanks are checked for each player's keys, so a key that also reached another
    // player's tank would fail here.
    for (int q = 0; q < 4; ++q) {
      // Left on the screen: the pad's left, or the right of a pad turned to the far side.
      EXPECT_EQ(s.g(q).in_move, q == p ? (p % 2 ? 3 : 4) : 0) << "keys of player " << p + 1 << ", tank " << q + 1;
      EXPECT_EQ(s.g(q).bo_fire, q == p) << "keys of player " << p + 1 << ", tank " << q + 1;
    }
    // Headings may be negative, so two full turns are added before the remainder is taken: -90
    // becomes 630, which leaves 270.
    EXPECT_FLOAT_EQ(std::fmod(s.tank(p).rotation.y + 720, 360), 270) << "every tank turns to the screen's left";
    in.queue_key(zones[p].first, false);
    in.queue_key(zones[p].second, false);
    s.app.frames(2);
    EXPECT_EQ(s.g(p).in_move, 0);
    EXPECT_FALSE(s.g(p).bo_fire);
  }
}

// The newest key held decides the move: w gives 1, adding d gives 3, and releasing d falls back to
// 1 because w is still down.
TEST(ZezaTank, LettingGoOfTheNewestDirectionDrivesOnWithOneStillHeld) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  Input& in = s.engine().input();
  in.queue_key("w", true);
  s.app.frames(1);
  in.queue_key("d", true);
  s.app.frames(1);
  EXPECT_EQ(s.g(0).in_move, 3);
  in.queue_key("d", false);
  s.app.frames(1);
  EXPECT_EQ(s.g(0).in_move, 1);
  in.queue_key("w", false);
  s.app.frames(1);
  EXPECT_EQ(s.g(0).in_move, 0);
}

TEST(ZezaTank, NumberKeysAndTheItemKeySpendThatPlayersSlots) {
  ZezaScreen s({.gametype = 0, .item0 = "075"});
  c_game_zezaduduvo& g = s.g(0);
  g.f_energy(-8);
  Input& in = s.engine().input();
  in.queue_key_press("2");  // the laser
  s.app.frames(2);
  // The counter starts at 50 and is already running down during these two frames, so the test asks
  // for more than 40 rather than an exact value.
  EXPECT_GT(g.in_lazer, 40);
  EXPECT_EQ(g.i_buy_ss[1]->widget->picture, "rect");
  in.queue_key_press("e");  // the first bought slot left: energy
  s.app.frames(2);
  EXPECT_EQ(g.energy(), 5);
  EXPECT_EQ(g.i_buy_ss[0]->widget->picture, "rect");
}

// The sticks and buttons are never released here. After the first pad is unplugged its tank must
// stop because the pad is gone, while the fire button held on the other pad keeps working.
TEST(ZezaTank, TwoPadsPlayTheLastTwoTanksOfTheFourPlayerBattle) {
  ZezaScreen s({.gametype = 4});
  s.clear_arena();
  Pads& pads = s.engine().input().pads();
  pads.queue_connect(0, true);
  pads.queue_connect(1, true);
  s.app.frames(1);
  pads.queue_stick(0, PadStick::left, 1, 0);  // player 3's pad is not turned: right is move 3
  pads.queue_button(1, PadButton::a, true);
  s.app.frames(1);
  EXPECT_EQ(s.g(2).in_move, 3) << "the first pad's stick drives player 3";
  EXPECT_TRUE(s.g(3).bo_fire) << "the second pad fires for player 4";
  EXPECT_EQ(s.g(0).in_move, 0);
  pads.queue_connect(0, false);  // pulled out: its tank stops, the other pad now plays player 4
  s.app.frames(1);
  EXPECT_EQ(s.g(2).in_move, 0);
  EXPECT_TRUE(s.g(3).bo_fire);
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// Presses go to screen positions instead of object names, so this also covers finding the button
// under the pointer.
TEST(ZezaTank, TheMouseWorksTheButtonsOfBothHalvesOnADesktop) {
  ZezaScreen s({.gametype = 2});
  s.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  for (int p : {0, 1}) {
    nlohmann::json ui = s.cmd({{"cmd", "object"}, {"name", "g_12/g_" + std::to_string(p) + "/b_up"}});
    // Canvas buttons: press where the button is drawn (reference pixels equal screen pixels here).
    float x = ui["position"][0], y = ui["position"][1];
    SceneObject* group = s.app.find("g_12/g_" + std::to_string(p));
    Vec3 c = group->position;
    // Player 2's half is turned by 180 degrees, so a button's offset from the centre of its group
    // is subtracted on both axes instead of added.
    float sx = p == 0 ? c.x + x : c.x - x, sy = p == 0 ? c.y + y : c.y - y;
    s.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", sx}, {"y", sy}});
    s.app.frames(2);
    EXPECT_EQ(s.g(p).in_move, 1) << p;
    s.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", false}, {"x", sx}, {"y", sy}});
    s.app.frames(2);
    EXPECT_EQ(s.g(p).in_move, 0) << p;
  }
}

}  // namespace
}  // namespace pv::test
