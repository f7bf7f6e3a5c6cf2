/*
 * Runs bodies against static, kinematic and moving solids for one to four seconds of frames and
 * checks where they end up. The expected places follow from half sizes: shapes reach 0.5 from
 * their centre, and a floor centred at y = -0.5 and one unit thick has its top at 0. Driven boxes
 * get their force from an EachUpdate behaviour, which adds it anew in every update.
 */
#include <gtest/gtest.h>

#include "EachUpdate.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

// A box pushed along +x every update, like a tank driven by a held button.
SceneObject* driven_box(PhysicsScene& s, const Vec3& at, float force) {
  SceneObject* tank = s.box("tank", at);
  // With its rotation frozen, the box slides and cannot tip over when it meets the block.
  PhysicsScene::body(tank, 1).freeze_rotation = true;
  tank->add_behaviour(std::make_unique<EachUpdate>([force](SceneObject& o, int) { o.add_force({force, 0, 0}); }));
  return tank;
}

class DrivenBox : public ::testing::TestWithParam<bool> {};

TEST_P(DrivenBox, StopsAtABlock) {
  PhysicsScene s;
  SceneObject* block = s.box("block", {5, 0, 0});
  // The kinematic block has gravity switched on, yet it must neither fall nor be pushed away. The
  // exact comparison of its position below checks both.
  if (GetParam()) PhysicsScene::body(block, 1, true).kinematic = true;
  SceneObject* tank = driven_box(s, {0, 0, 0}, 30);
  s.frames(240);
  // Faces meet at x = 4; the push keeps it pressed there, no further.
  EXPECT_NEAR(tank->position.x, 4, 0.05);
  // The force goes on acting after contact, so the speed is checked too: it must not build up
  // while the box stands still.
  EXPECT_LT(std::fabs(tank->body->velocity.x), 0.5f);
  EXPECT_EQ(block->position, (Vec3{5, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(StaticOrKinematic, DrivenBox, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KinematicBody" : "StaticCollider"; });

TEST(Solids, WithoutTheBlockItDrivesOn) {
  PhysicsScene s;
  SceneObject* tank = driven_box(s, {0, 0, 0}, 30);
  s.frames(240);
  // The same push for the same time without a block passes x = 10, which shows that the stop at 4
  // is the block's doing.
  EXPECT_GT(tank->position.x, 10);
}

TEST(Solids, FallingBoxRestsOnTheFloor) {
  PhysicsScene s;
  s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* crate = s.box("crate", {0, 3, 0});
  PhysicsScene::body(crate, 1, true);
  s.frames(180);
  EXPECT_NEAR(crate->position.y, 0.5f, 0.05);
  EXPECT_LT(std::fabs(crate->body->velocity.y), 0.1f);
}

TEST(Solids, ChildColliderOfABodyHoldsItUp) {
  PhysicsScene s;
  s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* tank = s.engine().create("tank");
  tank->position = {0, 3, 0};
  PhysicsScene::body(tank, 1, true).freeze_rotation = true;
  s.box("wheels", {0, 2, 0}, {1, 1, 1}, false, tank);  // a unit below the body's origin
  s.frames(180);
  // The wheels are the tank's only collider. Their underside is 1 + 0.5 below the tank's origin,
  // so on a floor with its top at 0 the tank stands at 1.5.
  EXPECT_NEAR(tank->position.y, 1.5f, 0.05);
}

TEST(Solids, StaticColliderMovedByTheLogicStopsBodiesWhereItIsNow) {
  PhysicsScene s;
  SceneObject* floor = s.box("floor", {0, -0.5f, 0}, {20, 1, 20});
  SceneObject* crate = s.box("crate", {0, 3, 0});
  PhysicsScene::body(crate, 1, true);
  s.frames(120);
  // The crate has come to rest by now. The floor's top drops to y = -10, so the crate must start
  // falling again, and then be caught there and not at the old height.
  floor->position = {0, -10.5f, 0};
  s.frames(120);
  EXPECT_LT(crate->position.y, -5);
  EXPECT_GT(crate->position.y, -10.1f);
}

TEST(Solids, MovingBodyPushesARestingOne) {
  PhysicsScene s;
  SceneObject* cue = s.sphere("cue", {0, 0, 0});
  PhysicsScene::body(cue).velocity = {5, 0, 0};
  SceneObject* ball = s.sphere("ball", {3, 0, 0});
  PhysicsScene::body(ball);
  s.frames(60);
  EXPECT_GT(ball->body->velocity.x, 1);
  // Two radii of 0.5 keep the centres 1 apart. The 0.95 allows a slight overlap, but not a cue
  // that has passed through the ball.
  EXPECT_LT(cue->position.x, ball->position.x - 0.95f);
}

}  // namespace
}  // namespace pv::test
