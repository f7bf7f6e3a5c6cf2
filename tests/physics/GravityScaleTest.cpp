/*
 * Checks that gravity_scale multiplies a body's fall, including zero and negative scales, and that
 * a value that is not a number counts as one and is logged. The expected figures add up the steps
 * one by one.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

constexpr float g = 9.81f;
constexpr float dt = PhysicsScene::dt;

class GravityScale : public ::testing::TestWithParam<float> {};

TEST_P(GravityScale, MultipliesTheFall) {
  const float scale = GetParam();
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 0, 0});
  PhysicsScene::body(ball, 3, true).gravity_scale = scale;
  const int n = 20;
  s.frames(n);
  EXPECT_NEAR(ball->body->velocity.y, -g * scale * n * dt, 1e-3 * (1 + std::fabs(scale)));
  // Each step changes the velocity first and then moves by the new one, so the fall is the sum 1 +
  // 2 + ... + n: 210 for 20 steps, or 0.572 units at scale 1.
  EXPECT_NEAR(ball->position.y, -g * scale * dt * dt * n * (n + 1) / 2, 1e-3 * (1 + std::fabs(scale)));
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityScale, ::testing::Values(0.0f, 1.0f, 200.0f, -0.5f));

TEST(GravityScale, ArenaTankFallsFarOffTheFloorInHalfASecond) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 0, 0}, {80, 40, 80});
  PhysicsScene::body(tank, 10, true).gravity_scale = 200;
  // 31 steps sum to 496, which at 1962 units/s² makes about 270 units.
  s.frames(31);
  EXPECT_LT(tank->position.y, -250);
}

TEST(GravityScale, BadScaleIsLoggedAndTakenAsOne) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 0, 0});
  PhysicsScene::body(ball, 1, true).gravity_scale = std::nanf("");
  s.frames(2);
  EXPECT_NEAR(ball->body->velocity.y, -g * 2 * dt, 1e-4);
  auto lines = Log::get().drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("gravity_scale"), std::string::npos);
}

}  // namespace
}  // namespace pv::test
