/*
 * Checks that a body turns no faster than its max_angular_speed, whether the spin comes from a
 * torque in every update or is written straight into the body. PhysicsScene::body sets the angular
 * drag to zero, so the cap is what limits the speed. Without a cap of its own a body gets the
 * default of 7 radians per second.
 */
#include <gtest/gtest.h>

#include "EachUpdate.h"
#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

// A spinning enemy: a huge torque about its up axis in every update.
SceneObject* spun_ball(PhysicsScene& s, float torque) {
  SceneObject* ball = s.sphere("enemy", {0, 0, 0}, 0.5f);
  PhysicsScene::body(ball);
  ball->add_behaviour(std::make_unique<EachUpdate>([torque](SceneObject& o, int) { o.add_torque({0, torque, 0}); }));
  return ball;
}

struct CapCase {
  float cap;       // 0: the default
  float expected;  // radians per second
};

class SpinCap : public ::testing::TestWithParam<CapCase> {};

TEST_P(SpinCap, HoldsTheTurningSpeedUnderAHugeTorque) {
  PhysicsScene s;
  SceneObject* ball = spun_ball(s, 1e6f);
  // A case with cap 0 leaves the field as it is, so that the default is tested and not a cap of
  // zero.
  if (GetParam().cap > 0) ball->body->max_angular_speed = GetParam().cap;
  for (int i = 0; i < 30; ++i) {
    s.frames(1);
    // Checked after every frame, so that a short overshoot fails as well. The factor leaves room
    // for rounding.
    ASSERT_LE(ball->body->angular_velocity.length(), GetParam().expected * 1.0001f) << "frame " << i;
  }
  // The limit must also be reached: a ball that hardly turned would pass the checks in the loop.
  EXPECT_NEAR(ball->body->angular_velocity.y, GetParam().expected, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Caps, SpinCap, ::testing::Values(CapCase{0, 7}, CapCase{20, 20}, CapCase{0.5f, 0.5f}));

TEST(SpinCap, SpeedsSetByTheLogicAreCappedToo) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 0, 0});
  PhysicsScene::body(ball).angular_velocity = {0, 0, 1000};
  s.frames(1);
  EXPECT_NEAR(ball->body->angular_velocity.length(), 7, 1e-3);
}

TEST(SpinCap, TorquedBoxOnTheFloorStaysOnIt) {
  PhysicsScene s;
  s.box("floor", {0, -0.5f, 0}, {40, 1, 40});
  SceneObject* crate = s.box("crate", {0, 0.5f, 0});
  PhysicsScene::body(crate, 1, true);
  crate->add_behaviour(std::make_unique<EachUpdate>([](SceneObject& o, int) { o.add_torque({3e5f, 1e6f, 2e5f}); }));
  for (int i = 0; i < 120; ++i) {
    s.frames(1);
    // Turning about all three axes drives the corners into the floor. The centre of a unit box
    // lies 0.5 above the floor when flat and about 0.87 on a corner, so 1.5 means it was thrown up
    // and 0.2 that it sank in.
    ASSERT_LT(crate->position.y, 1.5f) << "frame " << i;
    ASSERT_GT(crate->position.y, 0.2f) << "frame " << i;
  }
  EXPECT_LT(std::fabs(crate->position.x) + std::fabs(crate->position.z), 10);
}

TEST(SpinCap, BadCapIsLoggedAndTheDefaultUsed) {
  PhysicsScene s;
  SceneObject* ball = spun_ball(s, 1e6f);
  ball->body->max_angular_speed = -3;
  s.frames(3);
  EXPECT_NEAR(ball->body->angular_velocity.y, 7, 1e-3);
  auto lines = Log::get().drain();
  // Three steps have met the bad cap, but it is reported once and not in every step.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("max_angular_speed"), std::string::npos);
}

}  // namespace
}  // namespace pv::test
