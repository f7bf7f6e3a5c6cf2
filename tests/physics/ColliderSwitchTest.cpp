/*
 * Checks that changing a collider's trigger or enabled flag in mid-flight takes effect on a body
 * the physics already steps. The parameterised tests run once with the collider on the body's own
 * object and once with it on a child. Where the body ends up, and what the wall's ContactLog
 * holds, show which state was in force.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

using Names = std::vector<std::string>;

// An enemy flying at a wall, whose collider is its own or a child's (a model under the body).
struct Flyer {
  SceneObject* body;
  SceneObject* collider;
  ContactLog* wall_log;
};

// The wall's near face is at 2.5 and the sphere's radius is 0.5, so they touch once the body
// reaches x = 2. At 6 units/s it covers 0.1 a frame: after the 10 frames the tests run first it is
// at 1, still clear of the wall.
Flyer fly_at_wall(PhysicsScene& s, bool child_collider, bool trigger) {
  SceneObject* wall = s.box("wall", {3, 0, 0}, {1, 4, 4});
  auto* log = static_cast<ContactLog*>(wall->add_behaviour(std::make_unique<ContactLog>()));
  SceneObject* enemy = child_collider ? s.engine().create("enemy") : s.sphere("enemy", {0, 0, 0}, 0.5f, trigger);
  SceneObject* collider = child_collider ? s.sphere("model", {0, 0, 0}, 0.5f, trigger, enemy) : enemy;
  PhysicsScene::body(enemy).velocity = {6, 0, 0};
  return {enemy, collider, log};
}

class SwitchedCollider : public ::testing::TestWithParam<bool> {};

TEST_P(SwitchedCollider, TriggerMadeSolidIsStoppedByTheWall) {
  PhysicsScene s;
  Flyer f = fly_at_wall(s, GetParam(), true);
  s.frames(10);
  f.collider->collider->trigger = false;
  s.frames(60);
  EXPECT_NEAR(f.body->world_position().x, 2, 0.05);
  EXPECT_TRUE(f.wall_log->met.empty());
}

TEST_P(SwitchedCollider, SolidMadeTriggerPassesAndReportsTheContact) {
  PhysicsScene s;
  Flyer f = fly_at_wall(s, GetParam(), false);
  s.frames(10);
  f.collider->collider->trigger = true;
  s.frames(60);
  // 70 frames unhindered bring it to about 7.
  EXPECT_GT(f.body->world_position().x, 5);
  EXPECT_EQ(f.wall_log->met, (Names{f.collider->name}));
}

TEST_P(SwitchedCollider, DisabledPassesWithoutContactAndEnabledStopsAgain) {
  PhysicsScene s;
  Flyer f = fly_at_wall(s, GetParam(), false);
  SceneObject* far_wall = s.box("far_wall", {9, 0, 0}, {1, 4, 4});
  f.collider->collider->enabled = false;
  s.frames(60);
  EXPECT_GT(f.body->world_position().x, 4);
  // The body is near x = 6 here, between the two walls, so the collider comes back overlapping
  // neither. The far wall's face at 8.5 then stops it at 8.
  f.collider->collider->enabled = true;
  s.frames(60);
  EXPECT_NEAR(f.body->world_position().x, 8, 0.05);
  EXPECT_EQ(far_wall->position.x, 9);
  EXPECT_TRUE(f.wall_log->met.empty());
}

INSTANTIATE_TEST_SUITE_P(OwnOrChild, SwitchedCollider, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ChildCollider" : "OwnCollider"; });

TEST(SwitchedCollider, DisabledBlockLetsABodyThrough) {
  PhysicsScene s;
  SceneObject* block = s.box("block", {3, 0, 0});
  SceneObject* ball = s.sphere("ball", {0, 0, 0});
  PhysicsScene::body(ball).velocity = {6, 0, 0};
  // A frame with the block enabled comes first, so the change is made to a collider that has
  // already taken part in a step.
  s.frames(1);
  block->collider->enabled = false;
  s.frames(60);
  EXPECT_GT(ball->position.x, 5);
}

}  // namespace
}  // namespace pv::test
