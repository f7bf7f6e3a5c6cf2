// Shots fired point-blank, from the frame with the fire button held: the muzzle stands 84 units
// ahead of the tank's centre, so against a block or a tank it is already inside.
#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

struct Arena : ZezaScreen {
  Arena() : ZezaScreen({.gametype = 1}) { clear_arena(); }
  // Player 1's tank facing +z with its front against a face at z = `face`.
  void press_against(float face) {
    place(tank(0), 0, face - 40);
    tank(0).rotation = {0, 0, 0};
  }
  // Holds fire for one shot.
  void shoot(int p) {
    g(p).f_down_fire();
    app.frames(1);
    g(p).f_up_fire();
  }
};

TEST(ZezaPointBlank, AShotFromAgainstABlockHitsTheBlock) {
  Arena s;
  c_game_zezaduduvo_cube& cube = s.block(0, 1);  // spans z 50..150
  c_game_zezaduduvo_cube& behind = s.block(0, 3);
  s.press_against(50);
  s.app.frames(1);
  float before = cube.energy;
  s.shoot(0);
  s.app.frames(30);
  EXPECT_LT(cube.energy, before);
  EXPECT_EQ(behind.energy, before) << "the bullet stops at the first block";
}

TEST(ZezaPointBlank, NoseToNoseTanksHitEachOther) {
  Arena s;
  s.press_against(0);
  s.place(s.tank(1), 0, 40);
  s.tank(1).rotation = {0, 180, 0};
  s.app.frames(1);
  float one = s.g(0).energy(), two = s.g(1).energy();
  s.shoot(0);
  s.shoot(1);
  s.app.frames(3);
  EXPECT_LT(s.g(1).energy(), two);
  EXPECT_LT(s.g(0).energy(), one);
}

TEST(ZezaPointBlank, AShotFromAgainstAComputerUnitHitsTheUnit) {
  Arena s;
  s.cam().in_ladybug_max = 1;
  s.cam().f_makeai("ladybug");
  s.app.frames(1);
  ASSERT_EQ(s.cam().l_ladybugs.size(), 1u);
  SceneObject& bug = *s.cam().l_ladybugs[0];
  auto* unit = bug.get<c_game_zezaduduvo>();
  ASSERT_NE(unit, nullptr);
  s.place(bug, 0, 100);
  s.press_against(60);
  s.app.frames(1);
  float before = unit->energy();
  s.shoot(0);
  s.app.frames(3);
  EXPECT_LT(unit->energy(), before);
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST(ZezaWreck, ATankThatFellOffTheFloorLeavesItsWreckWhereItFell) {
  ZezaScreen s({.gametype = 1});
  s.place(s.tank(0), 5000, 5000);  // far off the arena's floor
  for (int n = 0; n < 600 && !s.g(0).exploding(); ++n) s.app.frames(1);
  ASSERT_TRUE(s.g(0).exploding());
  ASSERT_NE(s.g(0).g_exp, nullptr);
  EXPECT_LT(s.g(0).g_exp->world_position().y, -250);
  EXPECT_FLOAT_EQ(s.g(0).g_exp->world_position().x, 5000);
}

}  // namespace
}  // namespace pv::test
