/*
 * Checks that drive() sets a body's velocity for the next step and that the rest of the simulation
 * still has its say: blocks stop the body, gravity keeps the vertical part, and a kinematic body
 * is not moved at all. A drive lasts a single step, so driven_tank asks for it anew in each
 * update. Expected places come from speed times frames / 60, less whatever stands in the way.
 */
#include <gtest/gtest.h>

#include "EachUpdate.h"
#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

constexpr float dt = PhysicsScene::dt;

// A tank that drives at `velocity` every update, as a held direction button makes it.
SceneObject* driven_tank(PhysicsScene& s, const Vec3& at, const Vec3& velocity, bool gravity = false) {
  SceneObject* tank = s.box("tank", at);
  // Rotation is frozen so that contacts cannot tip the tank, which would change how far its faces
  // reach.
  PhysicsScene::body(tank, 1, gravity).freeze_rotation = true;
  tank->add_behaviour(std::make_unique<EachUpdate>([velocity](SceneObject& o, int) { o.drive(velocity); }));
  return tank;
}

TEST(Drive, MovesAtTheVelocityGiven) {
  PhysicsScene s;
  SceneObject* tank = driven_tank(s, {0, 0, 0}, {3, 1, -6});
  s.frames(30);
  EXPECT_NEAR(tank->position.x, 1.5f, 1e-4);
  EXPECT_NEAR(tank->position.y, 0.5f, 1e-4);
  EXPECT_NEAR(tank->position.z, -3, 1e-4);
  EXPECT_NEAR(tank->body->velocity.x, 3, 1e-4);
}

struct BlockCase {
  const char* name;
  bool block_is_body;  // a kinematic body rather than a static collider
  float speed;         // units per second
};

class DrivenIntoABlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(DrivenIntoABlock, StopsAtItsFace) {
  const BlockCase c = GetParam();
  PhysicsScene s;
  SceneObject* block = s.box("block", {5, 0, 0});
  if (c.block_is_body) PhysicsScene::body(block).kinematic = true;
  SceneObject* tank = driven_tank(s, {0, 0, 0}, {c.speed, 0, 0});
  // The block's face is at 4.5 and the tank's half length is 0.5, so it stops at 4. At speed 40 it
  // moves 0.67 a step, more than that half length, and must still not end up inside.
  s.frames(240);
  EXPECT_NEAR(tank->position.x, 4, 0.05);
  EXPECT_LT(std::fabs(tank->body->velocity.x), 0.5f);
  EXPECT_EQ(block->position, (Vec3{5, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Blocks, DrivenIntoABlock,
                         ::testing::Values(BlockCase{"StaticCollider", false, 3}, BlockCase{"KinematicBody", true, 3},
                                           BlockCase{"FastAgainstStatic", false, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Drive, UnderGravityTheBodyKeepsToTheFloor) {
  PhysicsScene s;
  s.box("floor", {0, -0.5f, 0}, {4, 1, 20});
  SceneObject* tank = driven_tank(s, {0, 0.5f, 0}, {0, 5, 2}, true);  // the 5 upwards does not lift it
  s.frames(60);
  EXPECT_NEAR(tank->position.y, 0.5f, 0.05);
  EXPECT_NEAR(tank->position.z, 2, 0.05);
}

TEST(Drive, UnderGravityTheBodyDropsOffAnEdge) {
  PhysicsScene s;
  s.box("floor", {0, -0.5f, 0}, {4, 1, 20});  // its edge at x = 2
  // The tank loses its footing when its rear face passes the edge, at x = 2.5. That takes 30
  // frames, which leaves 60 to fall in, or nearly 5 units.
  SceneObject* tank = driven_tank(s, {1, 0.5f, 0}, {3, 0, 0}, true);
  s.frames(90);
  EXPECT_LT(tank->position.y, -1);
  EXPECT_LT(tank->body->velocity.y, -5);
  EXPECT_NEAR(tank->body->velocity.x, 3, 1e-3);
}

TEST(Drive, DrivingAtZeroStopsAtOnce) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 0, 0});
  PhysicsScene::body(tank).velocity = {8, 0, 0};
  // A zero velocity is still a request: it must cancel the 8 units/s before the first step moves
  // the tank, hence the exact comparison.
  tank->drive({});
  s.frames(5);
  EXPECT_EQ(tank->position, Vec3{});
}

TEST(Drive, LastsOneStepThenTheBodyCoasts) {
  PhysicsScene s;
  SceneObject* puck = s.sphere("puck", {0, 0, 0});
  PhysicsScene::body(puck).drag = 60;  // halves the speed each step
  puck->drive({6, 0, 0});
  s.frames(1);
  // The driven step ends at the full 6, so drag takes nothing from it; the halving starts with the
  // step after.
  EXPECT_NEAR(puck->body->velocity.x, 6, 1e-4);
  s.frames(1);
  EXPECT_NEAR(puck->body->velocity.x, 3, 1e-4);
}

TEST(Drive, KinematicBodyIgnoresIt) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 0, 0});
  PhysicsScene::body(tank).kinematic = true;
  tank->drive({5, 0, 0});
  s.frames(3);
  EXPECT_EQ(tank->position, Vec3{});
  // The request is dropped and not kept, so it cannot act later should the body stop being
  // kinematic.
  EXPECT_FALSE(tank->body->pending_drive);
}

TEST(Drive, NonFiniteVelocityIsLoggedAndIgnored) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 0, 0});
  PhysicsScene::body(tank).velocity = {1, 0, 0};
  tank->drive({std::nanf(""), 0, 0});
  s.frames(1);
  // The bad request is dropped whole and the body keeps the velocity it had.
  EXPECT_NEAR(tank->body->velocity.x, 1, 1e-5);
  EXPECT_TRUE(std::isfinite(tank->position.x));
  auto lines = Log::get().drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("drive"), std::string::npos);
}

}  // namespace
}  // namespace pv::test
