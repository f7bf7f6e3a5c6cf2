// The tank arena's scale: a floor 2500 units wide, blocks of 100, tanks of 80 under 200 times
// gravity, driven at 60 units/s. Bullet's tolerances are in absolute units; these check that
// bodies this large rest, stop and fall as they do at the scale of one.
#include <gtest/gtest.h>

#include "EachUpdate.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

struct Arena {
  PhysicsScene s;
  SceneObject* tank;

  explicit Arena(const Vec3& tank_at, const Vec3& drive = {}) {
    s.box("pan", {0, -10, 0}, {2500, 20, 2500});
    s.box("cube", {0, 50, 300}, {100, 100, 100});
    tank = s.box("tank", tank_at, {80, 40, 80});
    RigidBody& rb = PhysicsScene::body(tank, 10, true);
    rb.gravity_scale = 200;
    rb.freeze_rotation = true;
    tank->add_behaviour(std::make_unique<EachUpdate>([drive](SceneObject& o, int) { o.drive(drive); }));
  }
};

TEST(ArenaScale, TankRestsOnTheFloorWithoutSinkingOrJitter) {
  Arena a({0, 60, 0});
  a.s.frames(120);
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 120; ++i) {
    a.s.frames(1);
    low = std::min(low, a.tank->position.y);
    high = std::max(high, a.tank->position.y);
  }
  EXPECT_NEAR(low, 20, 0.5);
  EXPECT_LT(high - low, 0.05);
  EXPECT_NEAR(a.tank->position.x, 0, 0.01);
}

TEST(ArenaScale, DrivenTankStopsAtABlockAndDoesNotClimbIt) {
  Arena a({0, 20, 0}, {0, 0, 60});
  a.s.frames(300);
  EXPECT_NEAR(a.tank->position.z, 210, 0.5);  // the block's face at 250, the tank's half length 40
  EXPECT_NEAR(a.tank->position.y, 20, 0.5);
}

TEST(ArenaScale, TankDrivenOffTheFloorIsBelow250WellWithinASecond) {
  Arena a({0, 20, -1200}, {0, 0, -60});  // the floor ends at -1250
  int on_floor = 0, falling = 0;
  for (; a.tank->position.y > 19 && on_floor < 600; ++on_floor) a.s.frames(1);
  for (; a.tank->position.y >= -250 && falling < 600; ++falling) a.s.frames(1);
  EXPECT_NEAR(on_floor, 90, 5);  // 50 units to the edge and 40 more to clear it
  EXPECT_LT(falling, 40);        // 270 units at 1962 units/s²: 0.52 s
}

}  // namespace
}  // namespace pv::test
