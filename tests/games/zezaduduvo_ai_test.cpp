// Computer units: set-up from the mission, the fire flag, staying inside, chasing and shots.
#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

// The maximum is raised to 1 so that f_makeai has room for one unit, then set back to 0 so that no
// more join the test. The unit is read from the head of its kind's list, so call this once per
// kind in a test; at(0) throws if nothing was made.
c_game_zezaduduvo& spawn(ZezaScreen& s, const std::string& kind) {
  c_cam_zezaduduvo& m = s.cam();
  bool bug = kind == "ladybug";
  (bug ? m.in_ladybug_max : m.in_aitank_max) = 1;
  m.f_makeai(kind);
  (bug ? m.in_ladybug_max : m.in_aitank_max) = 0;
  SceneObject* u = (bug ? m.l_ladybugs : m.l_aitanks).at(0);
  // The unit sets itself up in its first frame; before that its values and its tank are not there
  // to test.
  s.app.frames(1);
  return *u->get<c_game_zezaduduvo>();
}

TEST(ZezaUnit, AComputerTankTakesTheMissionsValuesAndALadybugTheDefaults) {
  ZezaScreen s({.gametype = 0, .bullet = 7});
  s.clear_arena();
  c_game_zezaduduvo& t = spawn(s, "tank_ai");
  EXPECT_EQ(t.p, 4);
  EXPECT_EQ(t.in_ai_attlevel, 1);
  EXPECT_EQ(t.in_gun_speed, 30);
  EXPECT_EQ(t.fl_power, 2);
  EXPECT_EQ(t.fl_bullet_speed, 50000);
  EXPECT_EQ(t.fl_tank_speed, 4);
  EXPECT_EQ(t.in_ai_bullet, 7);
  EXPECT_EQ(t.g_mark->name, "mark_ai");
  EXPECT_EQ(t.g_tank, &t.object());
  c_game_zezaduduvo& b = spawn(s, "ladybug");
  EXPECT_EQ(b.in_ai_attlevel, 0);
  EXPECT_EQ(b.in_gun_speed, 50);
  EXPECT_EQ(b.fl_power, 0.5f);
  EXPECT_EQ(b.fl_tank_speed, 1);
  EXPECT_EQ(s.hearts(), 2);  // units pay nothing
}

// f_ai_stoptime compares the unit's position with v_ai_pos, the one kept from the last call. Equal
// positions turn bo_fire on; a difference turns it off and stores the new place, here 500 and then
// 501.
TEST(ZezaUnit, AUnitFiresWhileItStandsAndStopsWhileItDrives) {
  ZezaScreen s({.gametype = 0});
  s.clear_arena();
  c_game_zezaduduvo& u = spawn(s, "ladybug");
  s.place(u.object(), 500, 0);
  u.v_ai_pos = u.object().position;
  u.in_move = 0;
  u.f_ai_stoptime();
  EXPECT_TRUE(u.bo_fire);
  u.object().position.x += 1;
  u.f_ai_stoptime();
  EXPECT_FALSE(u.bo_fire);
  EXPECT_EQ(u.v_ai_pos.x, 501);
}

TEST(ZezaUnit, AUnitPushedAgainstABlockKeepsItsDirectionAndShoots) {
  ZezaScreen s({.gametype = 0, .seed = 3});
  s.clear_arena();
  c_game_zezaduduvo& u = spawn(s, "ladybug");
  s.place(u.object(), 0, 300);
  c_game_zezaduduvo_cube& block = s.block(0, 4);
  block.energy = 100000;  // it stands however often it is hit
  u.f_ai_directioin(1);
  for (int f = 0; f < 200; ++f) {
    u.f_ai_directioin(1);  // no roll turns it in this test
    s.app.frames(1);
  }
  EXPECT_EQ(u.in_move, 1);
  // The block's centre is at z 400 and its near face 50 before it, at 350. The unit's centre stops
  // 36 short of that face, at about 314.
  EXPECT_NEAR(u.object().position.z, 400 - 50 - 36, 3);
  EXPECT_TRUE(u.bo_fire);
  EXPECT_LT(block.energy, 100000) << "its shots hit the block it is pressed against";
}

// The square ends at 1300 on each side. At x -1350 with move 4, towards -x, the unit would go on
// outwards, so one frame must change the move to 3, towards +x.
TEST(ZezaUnit, AUnitOutsideTheSquareIsTurnedBackTheSameFrame) {
  ZezaScreen s({.gametype = 0});
  s.clear_arena();
  c_game_zezaduduvo& u = spawn(s, "tank_ai");
  s.place(u.object(), -1350, 0);
  u.in_move = 4;
  s.app.frames(1);
  EXPECT_EQ(u.in_move, 3);
}

// Every roll of 2, towards -z, is replaced by 1 because the target lies in +z. Sixty rolls make it
// very likely that a 2 comes up and is corrected.
TEST(ZezaUnit, AComputerTankBendsItsRollsTowardsThePlayer) {
  ZezaScreen s({.gametype = 0});
  s.clear_arena();
  c_game_zezaduduvo& u = spawn(s, "tank_ai");
  s.place(u.object(), 0, -1100);  // the player's tank is ahead in +z
  for (int k = 0; k < 60; ++k) {
    u.f_ai_directioin(-1);
    EXPECT_NE(u.in_move, 2);
  }
}

TEST(ZezaUnit, ALadybugOnlyEverFiresNormalBullets) {
  ZezaScreen s({.gametype = 0, .bullet = -1});
  s.clear_arena();
  c_game_zezaduduvo& bug = spawn(s, "ladybug");
  c_game_zezaduduvo& tank = spawn(s, "tank_ai");
  s.place(bug.object(), 1000, 1000);
  s.place(tank.object(), -1000, 1000);
  for (int k = 0; k < 60; ++k) bug.f_fire_ai();
  nlohmann::json names = s.cmd({{"cmd", "find"}, {"prefix", "bullet"}})["names"];
  for (const auto& n : names) EXPECT_EQ(n, "bullet0");
  EXPECT_GE(names.size(), 60u);
  for (int k = 0; k < 60; ++k) tank.f_fire_ai();
  // This search finds the ladybug's bullets too, but those were all shown to be bullet0, so any
  // other name comes from the tank.
  names = s.cmd({{"cmd", "find"}, {"prefix", "bullet"}})["names"];
  int special = 0;
  for (const auto& n : names) special += n != "bullet0";
  EXPECT_GT(special, 0);  // one shot in five is special for the last mission
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST(ZezaUnit, AUnitHitInTheFrameItArrivesTakesNothingAndBreaksNothing) {
  ZezaScreen s({.gametype = 0});
  s.cam().in_aitank_max = 1;
  // The unit is made here without spawn, which would run a frame and so finish the set-up this
  // test has to come before.
  s.cam().f_makeai("tank_ai");
  SceneObject* unit = s.cam().l_aitanks.at(0);
  // Not set up yet: a paralysis shot and a shield pickup find no tank to act on.
  s.bullet(1, 0).f_coll(*unit);
  SceneObject* shield = s.engine().instantiate("prefab/zezaduduvo/item/item2", {0, 0, 0}, {0, 0, 0});
  shield->get<c_game_zezaduduvo_item>()->f_coll(*unit);
  // Only now does the unit set itself up. Both counters must still be 0, so neither hit was kept
  // for later.
  s.app.frames(1);
  EXPECT_EQ(unit->get<c_game_zezaduduvo>()->in_electric, 0);
  EXPECT_EQ(unit->get<c_game_zezaduduvo>()->in_shield, 0);
}

}  // namespace
}  // namespace pv::test
