/*
 * Checks that colliders keep up with the scale, rotation and centre of their objects. The tests
 * change an object, run frames, and then measure with a ray, often through surface_gap, or look at
 * what a trigger has met. A scale of zero takes a collider out of the world until it grows again.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

// Distance from a point 10 units before the object along +x to its collider's surface.
std::optional<float> surface_gap(PhysicsScene& s, SceneObject* o, Vec3 direction = {1, 0, 0}) {
  Vec3 from = o->world_position() - direction * 10;
  auto hit = s.physics().raycast(s.screen(), from, direction, 100);
  if (!hit) return std::nullopt;
  // The ray starts 10 units before the centre, so what is left is the reach from centre to
  // surface: a hit at 9.5 gives 0.5.
  return 10 - hit->distance;
}

struct GrowCase {
  float scale;
  std::optional<float> reach;  // centre to surface along x; none while the collider is nothing
};

// GoogleTest finds this by its name and argument type and uses it to print a failing case in
// readable form.
void PrintTo(const GrowCase& c, std::ostream* os) {
  *os << "scale " << c.scale << " reach ";
  if (c.reach)
    *os << *c.reach;
  else
    *os << "none";
}

class GrownCollider : public ::testing::TestWithParam<std::vector<GrowCase>> {};

TEST_P(GrownCollider, HasItsCurrentSize) {
  PhysicsScene s;
  SceneObject* coin = s.sphere("coin", {0, 0, 0}, 0.5f);
  // One collider goes through the whole list, so each size has to replace the one before. The
  // second list also shrinks to nothing and comes back.
  for (const GrowCase& c : GetParam()) {
    coin->scale = {c.scale, c.scale, c.scale};
    s.frames(1);
    auto reach = surface_gap(s, coin);
    // Both must agree on whether there is a surface before the two values are read below.
    ASSERT_EQ(reach.has_value(), c.reach.has_value()) << "scale " << c.scale;
    if (reach) {
      EXPECT_NEAR(*reach, *c.reach, 0.01) << "scale " << c.scale;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, GrownCollider,
                         ::testing::Values(std::vector<GrowCase>{{0, std::nullopt}, {0.5f, 0.25f}, {1, 0.5f}, {3, 1.5f}},
                                           std::vector<GrowCase>{{2, 1}, {0, std::nullopt}, {1, 0.5f}}));

TEST(Shapes, GrownTriggerMeetsWhatItNowReaches) {
  PhysicsScene s;
  SceneObject* blast = s.sphere("blast", {0, 0, 0}, 0.5f, true);
  blast->scale = {0, 0, 0};
  s.box("block", {2, 0, 0});
  auto* log = static_cast<ContactLog*>(blast->add_behaviour(std::make_unique<ContactLog>()));
  // The block's near face is at x = 1.5 and the radius is half the scale: 0, 0.5, 1 and 2. Only
  // the last one reaches it, so the block is logged once, at the end.
  for (float size : {0.0f, 1.0f, 2.0f, 4.0f}) {
    blast->scale = {size, size, size};
    s.frames(1);
  }
  EXPECT_EQ(log->met, (std::vector<std::string>{"block"}));
}

TEST(Shapes, GrownBodyKeepsFlying) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 0, 0});
  ball->scale = {0, 0, 0};
  PhysicsScene::body(ball).velocity = {6, 0, 0};
  s.frames(10);
  // Growing from nothing must neither stop the ball nor send it back: 20 frames of 1/60 s at 6
  // units per second make x = 2, half of them without a shape.
  ball->scale = {2, 2, 2};
  s.frames(10);
  EXPECT_NEAR(ball->position.x, 2, 1e-3);
  EXPECT_NEAR(*surface_gap(s, ball), 1, 0.01);
}

TEST(Shapes, BoxFollowsScaleRotationAndCentre) {
  PhysicsScene s;
  SceneObject* parent = s.engine().create("parent");
  parent->scale = {2, 2, 2};
  SceneObject* plank = s.box("plank", {0, 0, 0}, {2, 1, 1}, false, parent);
  plank->collider->center = {0, 0, 1};
  plank->rotation = {0, 90, 0};  // its x edge now runs along z, its centre offset along x
  s.frames(1);
  auto hit = s.physics().raycast(s.screen(), {10, 0, 0}, {-1, 0, 0}, 100);
  ASSERT_TRUE(hit);
  // Centre at x = 2 (offset 1 × scale 2), half depth 0.5 × 2 = 1.
  EXPECT_NEAR(hit->point.x, 3, 0.01);
  // Aimed at x = 2, since the offset has moved the plank's centre away from the origin.
  hit = s.physics().raycast(s.screen(), {2, 0, 10}, {0, 0, -1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 2, 0.01);  // half length 1 × scale 2
}

TEST(Shapes, SphereTakesTheLargestScale) {
  PhysicsScene s;
  SceneObject* egg = s.sphere("egg", {0, 0, 0}, 0.5f);
  // The reach is measured along x, where the scale is 1, and is still 0.5 × 4 = 2, because a
  // sphere stays round.
  egg->scale = {1, 4, 1};
  s.frames(1);
  EXPECT_NEAR(*surface_gap(s, egg), 2, 0.01);
}

TEST(Shapes, ObjectWithoutFiniteTransformTakesNoPartAndIsLoggedOnce) {
  PhysicsScene s;
  SceneObject* lost = s.sphere("lost", {0, 0, 0});
  PhysicsScene::body(lost, 1, true);
  lost->position = {NAN, 0, 0};
  s.box("wall", {0, 0, 5});
  s.frames(3);
  // The ray passes the place where the sphere was made and must still find the wall: one bad
  // object does not spoil the world for the others.
  auto hit = s.physics().raycast(s.screen(), {0, 0, -5}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "wall");
  auto lines = Log::get().drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("lost"), std::string::npos);
}

}  // namespace
}  // namespace pv::test
