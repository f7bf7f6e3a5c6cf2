/*
 * Checks the ccd flag on shots that cross more than a whole block in one step. With it a solid
 * shot stops at the block and a trigger shot reports what it passed through; without it both can
 * jump over things between two steps. fire launches the same shot for all tests, so its positions
 * after each step are known: about 222, 444 and 667. The targets are placed between those points,
 * where a test of end positions alone finds nothing.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

using Names = std::vector<std::string>;

// A tank's shot at arena scale: radius 5, mass 0.05, pushed once with 40 000 along +x, so it
// flies 13 333 units/s, 222 units a step: more than a 100-unit block and its own size.
SceneObject* fire(PhysicsScene& s, bool ccd, bool trigger, bool child_collider = false) {
  SceneObject* shot = child_collider ? s.engine().create("shot") : s.sphere("shot", {0, 0, 0}, 5, trigger);
  // With the collider away from the body's origin, the swept path has to start from the collider's
  // own centre.
  if (child_collider) s.sphere("tip", {0, 0, 0}, 5, trigger, shot)->collider->center = {0, 1, 0};  // off its centre
  RigidBody& rb = PhysicsScene::body(shot, 0.05f);
  rb.ccd = ccd;
  // The force acts in the first step only: 40000 / 60 / 0.05 gives the 13 333 units/s, which the
  // shot then keeps.
  shot->add_force({40000, 0, 0});
  return shot;
}

class SolidShot : public ::testing::TestWithParam<bool> {};

TEST_P(SolidShot, ContinuousStopsAtTheBlockAndDiscreteSkipsIt) {
  const bool ccd = GetParam();
  PhysicsScene s;
  s.box("cube", {500, 0, 0}, {100, 100, 100});  // faces at 450 and 550
  SceneObject* shot = fire(s, ccd, false);
  s.frames(10);
  if (ccd) {
    // Contact is at 450 less the radius of 5, so 445, with half a unit allowed for the solver.
    EXPECT_LE(shot->position.x, 445.5f);
    EXPECT_GT(shot->position.x, 400);
    EXPECT_LT(std::fabs(shot->body->velocity.x), 100);
  } else {
    // At 444 the shot's front is at 449, just short of the face, and the next step puts it at 667,
    // behind the block.
    EXPECT_GT(shot->position.x, 600);  // shows the fault continuous collision is for
  }
}

INSTANTIATE_TEST_SUITE_P(Ccd, SolidShot, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Continuous" : "Discrete"; });

TEST_P(SolidShot, ContinuousMeetsAThinTriggerItCrossesInOneStep) {
  const bool ccd = GetParam();
  PhysicsScene s;
  // The gate is the trigger here and the shot is solid, so the shot flies on and the gate's log
  // tells whether it was noticed.
  SceneObject* gate = s.box("bari", {300, 0, 0}, {10, 100, 100}, true);  // crossed between 222 and 444
  auto* log = static_cast<ContactLog*>(gate->add_behaviour(std::make_unique<ContactLog>()));
  fire(s, ccd, false);
  s.frames(3);
  EXPECT_EQ(log->met, ccd ? Names{"shot"} : Names{});
}

struct TriggerShotCase {
  const char* name;
  bool ccd;
  bool child_collider;
  bool met;
};

class TriggerShot : public ::testing::TestWithParam<TriggerShotCase> {};

TEST_P(TriggerShot, MeetsAThinBlockItCrossesInOneStep) {
  const TriggerShotCase c = GetParam();
  PhysicsScene s;
  SceneObject* cube = s.box("cube", {300, 0, 0}, {10, 100, 100});  // crossed between 222 and 444
  auto* cube_log = static_cast<ContactLog*>(cube->add_behaviour(std::make_unique<ContactLog>()));
  fire(s, c.ccd, true, c.child_collider);
  s.frames(1);
  // At 222 the shot is still 68 units short of the cube's face, so a contact now would come a step
  // too early.
  EXPECT_TRUE(cube_log->met.empty());
  s.frames(1);
  // A contact names the object that carries the collider, so the child's name is expected and not
  // the body's.
  EXPECT_EQ(cube_log->met, c.met ? Names{c.child_collider ? "tip" : "shot"} : Names{});
  s.frames(5);
  EXPECT_EQ(cube_log->met.size(), c.met ? 1u : 0u);  // once, not again as it flies on
}

INSTANTIATE_TEST_SUITE_P(Shots, TriggerShot,
                         ::testing::Values(TriggerShotCase{"Continuous", true, false, true},
                                           TriggerShotCase{"ContinuousChildTrigger", true, true, true},
                                           TriggerShotCase{"Discrete", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerShot, LaserMeetsEveryBlockItCrossesInTreeOrder) {
  PhysicsScene s;
  SceneObject* laser = fire(s, true, true);
  auto* log = static_cast<ContactLog*>(laser->add_behaviour(std::make_unique<ContactLog>()));
  // All three targets are crossed in the second step, at 250, 300 and 350. The expected order is
  // that of the tree and not of the distance flown.
  s.box("cube_c", {350, 0, 0}, {10, 100, 100});
  s.box("cube_a", {250, 0, 0}, {10, 100, 100});
  s.sphere("bullet", {300, 10, 0}, 10, true);
  s.box("cube_far", {1000, 300, 0}, {10, 100, 100});  // off its path
  s.frames(2);
  EXPECT_EQ(log->met, (Names{"cube_c", "cube_a", "bullet"}));
}

TEST(TriggerShot, TeleportedByTheLogicMeetsOnlyWhereItLands) {
  PhysicsScene s;
  SceneObject* shot = fire(s, true, true);
  // Dropping the push leaves the shot at rest, so the jump below is its only movement.
  shot->body->pending_force = {};
  auto* log = static_cast<ContactLog*>(shot->add_behaviour(std::make_unique<ContactLog>()));
  s.box("cube", {300, 0, 0}, {10, 100, 100});
  s.frames(1);
  // The cube at 300 lies between the old place and the new, but a position set by hand is no
  // flight and must not be swept.
  shot->position = {600, 0, 0};
  s.frames(2);
  EXPECT_TRUE(log->met.empty());
}

}  // namespace
}  // namespace pv::test
