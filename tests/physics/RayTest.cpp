/*
 * Casts rays through small scenes and checks which collider is reported and at what distance. The
 * usual ray, from ray_z, runs along +z from the origin, and the shapes reach half a unit from
 * their centre, so one at z = 5 is met at 4.5. Many tests cast without running a frame first, so
 * the raycast itself has to take in the objects as they stand.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace pv::test {
namespace {

std::optional<RayHit> ray_z(PhysicsScene& s, float max = 100, Vec3 from = {0, 0, 0}) {
  return s.physics().raycast(s.screen(), from, {0, 0, 1}, max);
}

class NearestOfTwo : public ::testing::TestWithParam<bool> {};

TEST_P(NearestOfTwo, IsHitWhicheverWasMadeFirst) {
  PhysicsScene s;
  // Both orders of creation are tried, so a raycast that reported the first or the last collider
  // made, and not the nearest, would fail one of them.
  if (GetParam()) {
    s.box("far", {0, 0, 10});
    s.box("near", {0, 0, 5});
  } else {
    s.box("near", {0, 0, 5});
    s.box("far", {0, 0, 10});
  }
  auto hit = ray_z(s);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "near");
  EXPECT_NEAR(hit->distance, 4.5f, 0.01);
  EXPECT_NEAR(hit->point.z, 4.5f, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Order, NearestOfTwo, ::testing::Bool());

TEST(Rays, StopAtTheirLength) {
  PhysicsScene s;
  s.box("wall", {0, 0, 5});
  // The near face is at z = 4.5: a ray of length 4 ends before it, one of length 5 reaches it.
  EXPECT_FALSE(ray_z(s, 4));
  EXPECT_TRUE(ray_z(s, 5));
}

TEST(Rays, BadRaysHitNothing) {
  PhysicsScene s;
  s.box("wall", {0, 0, 5});
  // A zero direction, a zero length, a negative length and a start that is not a number. The wall
  // stands where a good ray would hit it, so a miss can only come from the input.
  EXPECT_FALSE(s.physics().raycast(s.screen(), {}, {0, 0, 0}, 100));
  EXPECT_FALSE(s.physics().raycast(s.screen(), {}, {0, 0, 1}, 0));
  EXPECT_FALSE(s.physics().raycast(s.screen(), {}, {0, 0, 1}, -3));
  EXPECT_FALSE(s.physics().raycast(s.screen(), {0, 0, NAN}, {0, 0, 1}, 100));
}

TEST(Rays, HitTriggersToo) {
  PhysicsScene s;
  s.sphere("card", {0, 0, 5}, 0.5f, true);
  auto hit = ray_z(s);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "card");
  EXPECT_NEAR(hit->distance, 4.5f, 0.01);
}

TEST(Rays, PassHiddenAndDisabledColliders) {
  PhysicsScene s;
  s.box("hidden", {0, 0, 3})->set_active(false);
  s.box("disabled", {0, 0, 4})->collider->enabled = false;
  s.box("wall", {0, 0, 8});
  auto hit = ray_z(s);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "wall");
}

TEST(Rays, NameTheChildColliderOfABody) {
  PhysicsScene s;
  SceneObject* tank = s.engine().create("tank");
  tank->position = {0, 0, 5};
  PhysicsScene::body(tank);
  // Both positions are in world space although the boxes are children of the tank. The turret at z
  // = 5 is in front of the hull at 6, and the hit must name it and not the tank that owns the
  // body.
  s.box("hull", {0, 0, 6}, {1, 1, 1}, false, tank);
  s.box("turret", {0, 0, 5}, {1, 1, 1}, false, tank);
  auto hit = ray_z(s);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "turret");
  EXPECT_NEAR(hit->distance, 4.5f, 0.01);
}

TEST(Rays, MissABodyWithoutCollider) {
  PhysicsScene s;
  PhysicsScene::body(s.engine().create("ghost"));
  EXPECT_FALSE(ray_z(s, 100, {0, 0, -3}));
}

TEST(Rays, SeeObjectsWhereTheLogicPutThemThisFrame) {
  PhysicsScene s;
  SceneObject* wall = s.box("wall", {0, 0, 5});
  s.frames(1);
  // No frame runs between the move and the ray, so 9 - 0.5 = 8.5 shows that the position was read
  // at the cast. The destroyed wall below is checked the same way.
  wall->position = {0, 0, 9};
  auto hit = ray_z(s);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 8.5f, 0.01);
  s.engine().destroy(wall);
  EXPECT_FALSE(ray_z(s));
}

TEST(Rays, FromTheCameraThroughTheScreenCentre) {
  PhysicsScene s;
  SceneObject* cam = s.engine().create("Main Camera");
  cam->camera = Camera{};
  s.sphere("card", {0, 0, 10}, 0.5f);
  Input& in = s.engine().input();
  auto hit = s.engine().ray_from_camera(*cam, in.screen_width() / 2.0f, in.screen_height() / 2.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "card");
  EXPECT_NEAR(hit->distance, 9.5f, 0.05);
}

}  // namespace
}  // namespace pv::test
