/*
 * Runs bodies through a known number of frames and compares the result with arithmetic for the
 * same steps. Each test builds its own PhysicsScene, gives a sphere or box a rigid body and
 * advances it with frames(n), one step of dt per frame at normal speed. Pushes come from a call
 * made before the frames or from an EachUpdate behaviour that acts when its counter is 0. Results
 * are read back from the object's place and its body's fields.
 */
#include <gtest/gtest.h>

#include "EachUpdate.h"
#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

constexpr float g = 9.81f;
constexpr float dt = PhysicsScene::dt;

TEST(FreeFall, FollowsTheClosedFormOfOneStepPerFrame) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 100, 0});
  PhysicsScene::body(ball, 2, true);
  const int n = 90;
  s.frames(n);
  // Velocity first, then position, each step: v = -g·n·dt, y = y0 - g·dt²·n(n+1)/2.
  EXPECT_NEAR(ball->body->velocity.y, -g * n * dt, 1e-3);
  EXPECT_NEAR(ball->position.y, 100 - g * dt * dt * n * (n + 1) / 2, 2e-3);
  EXPECT_NEAR(ball->position.x, 0, 1e-6);
  float t = n * dt;
  // The stepped fall runs ahead of the smooth parabola by g·dt·t/2, because each step moves with
  // the speed it has just gained. Here t = 1.5, so the gap is about 0.123, and that is the
  // tolerance.
  EXPECT_NEAR(ball->position.y, 100 - g * t * t / 2, g * dt * t / 2 + 1e-3);
}

TEST(FreeFall, BodyWithoutGravityKeepsItsPlace) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {1, 2, 3});
  PhysicsScene::body(ball);
  s.frames(30);
  EXPECT_EQ(ball->position, (Vec3{1, 2, 3}));
  EXPECT_EQ(ball->body->velocity, Vec3{});
}

TEST(FreeFall, SlowMotionSlowsThePhysics) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 100, 0});
  PhysicsScene::body(ball, 1, true);
  s.engine().set_time_scale(0.5f);
  s.frames(20);
  // Twenty frames at half speed must add up to ten full steps of gravity, a speed of about 1.635.
  EXPECT_NEAR(ball->body->velocity.y, -g * 10 * dt, 1e-3);
}

struct PushCase {
  float mass;
  Vec3 force;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PushCase; failures
// then show the values instead of raw bytes.
void PrintTo(const PushCase& c, std::ostream* os) {
  *os << "mass " << c.mass << " force (" << c.force.x << ", " << c.force.y << ", " << c.force.z << ")";
}

class PushRule : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushRule, ActsForOneStepOnly) {
  const PushCase c = GetParam();
  PhysicsScene s;
  SceneObject* puck = s.box("puck", {0, 0, 0});
  PhysicsScene::body(puck, c.mass);
  // The lambda keeps a reference to c, which is declared before the scene and so outlives the
  // behaviour.
  puck->add_behaviour(std::make_unique<EachUpdate>([&](SceneObject& o, int n) {
    if (n == 0) o.add_force(c.force);
  }));
  s.frames(1);
  // One step of force changes the speed by F·dt/m: 60 on mass 1 gives 1, and 6 on mass 0.5 gives
  // 0.2.
  Vec3 expected = c.force * (dt / c.mass);
  EXPECT_NEAR(puck->body->velocity.x, expected.x, 1e-4);
  EXPECT_NEAR(puck->body->velocity.y, expected.y, 1e-4);
  EXPECT_NEAR(puck->body->velocity.z, expected.z, 1e-4);
  EXPECT_EQ(puck->body->pending_force, Vec3{});
  s.frames(10);
  EXPECT_NEAR(puck->body->velocity.x, expected.x, 1e-4);
  // Eleven steps, not ten: the step that takes the push already moves the puck with the new speed.
  EXPECT_NEAR(puck->position.x, expected.x * 11 * dt, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Masses, PushRule,
                         ::testing::Values(PushCase{1, {60, 0, 0}}, PushCase{0.5f, {6, 3, 0}}, PushCase{4, {100, 0, -40}},
                                           PushCase{0.01f, {1, 0, 0}}));

TEST(Torque, TurnsBySphereInertia) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 0, 0}, 0.5f);
  PhysicsScene::body(ball, 2);
  ball->add_behaviour(std::make_unique<EachUpdate>([](SceneObject& o, int n) {
    if (n == 0) o.add_torque({0, 1, 0});
  }));
  s.frames(3);
  // A solid sphere has inertia 2/5·m·r², here 0.4 · 2 · 0.25 = 0.2, so a unit torque for one step
  // gives about 0.083.
  float inertia = 0.4f * 2 * 0.5f * 0.5f;
  EXPECT_NEAR(ball->body->angular_velocity.y, dt / inertia, 1e-4);
  EXPECT_EQ(ball->body->pending_torque, Vec3{});
  // Positive turns about y carry +z towards +x, as the engine's rotations do.
  EXPECT_GT(ball->forward().x, 0);
}

TEST(Torque, FrozenRotationIgnoresIt) {
  PhysicsScene s;
  SceneObject* ball = s.sphere("ball", {0, 0, 0});
  PhysicsScene::body(ball).freeze_rotation = true;
  ball->add_torque({0, 50, 0});
  // Both ways to turn the ball are tried, a pending torque and a spin written straight into the
  // body; freezing must clear the spin as well as ignore the torque.
  ball->body->angular_velocity = {0, 3, 0};
  s.frames(5);
  EXPECT_EQ(ball->body->angular_velocity, Vec3{});
  EXPECT_EQ(ball->rotation, Vec3{});
}

TEST(PushRule, HiddenBodyDropsItsPushes) {
  PhysicsScene s;
  SceneObject* puck = s.box("puck", {0, 0, 0});
  PhysicsScene::body(puck);
  puck->set_active(false);
  puck->add_force({600, 0, 0});
  // The push has to be dropped during this hidden frame. If it were kept, showing the puck again
  // would launch it at 600 · dt = 10.
  s.frames(1);
  EXPECT_EQ(puck->body->pending_force, Vec3{});
  puck->set_active(true);
  s.frames(1);
  EXPECT_EQ(puck->body->velocity, Vec3{});
}

TEST(Mass, BadMassIsLoggedAndTakenAsOne) {
  PhysicsScene s;
  SceneObject* puck = s.box("puck", {0, 0, 0});
  PhysicsScene::body(puck, 0);
  puck->add_force({60, 0, 0});
  s.frames(1);
  // With the mass taken as 1, 60 · dt / 1 gives a speed of exactly one unit.
  EXPECT_NEAR(puck->body->velocity.x, 1, 1e-4);
  auto lines = Log::get().drain();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("puck"), std::string::npos);
}

TEST(Drag, SlowsBothSpeedsByOnePlusDragTimesStep) {
  PhysicsScene s;
  SceneObject* puck = s.sphere("puck", {0, 0, 0});
  RigidBody& rb = PhysicsScene::body(puck);
  rb.drag = 2;
  rb.angular_drag = 6;
  rb.velocity = {10, 0, 0};
  rb.angular_velocity = {0, 4, 0};
  s.frames(30);
  // Each step divides the speed by 1 + drag·dt, which leaves about 3.74 of 10 after 30 steps. A
  // smooth exponential would leave 3.68, so the tolerance tells the two apart.
  EXPECT_NEAR(rb.velocity.x, 10 * std::pow(1 / (1 + 2 * dt), 30), 1e-3);
  EXPECT_NEAR(rb.angular_velocity.y, 4 * std::pow(1 / (1 + 6 * dt), 30), 1e-3);
}

TEST(Velocity, SetByTheLogicIsUsedAndReadBack) {
  PhysicsScene s;
  SceneObject* puck = s.sphere("puck", {0, 0, 0});
  PhysicsScene::body(puck).velocity = {3, 0, 0};
  s.frames(30);
  EXPECT_NEAR(puck->position.x, 1.5f, 1e-4);
  EXPECT_NEAR(puck->body->velocity.x, 3, 1e-5);
  // The field is an input to every step, not just a readout: clearing it stops the puck at 1.5.
  puck->body->velocity = {};
  s.frames(10);
  EXPECT_NEAR(puck->position.x, 1.5f, 1e-4);
}

TEST(Kinematic, IgnoresGravityAndPushesUntilLetGo) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 10, 0});
  RigidBody& rb = PhysicsScene::body(tank, 1, true);
  rb.kinematic = true;
  tank->add_force({0, 500, 0});
  s.frames(30);
  EXPECT_EQ(tank->position, (Vec3{0, 10, 0}));
  EXPECT_EQ(rb.velocity, Vec3{});
  // Moved by the logic, it stays where it was put.
  tank->position = {2, 5, 0};
  s.frames(10);
  EXPECT_EQ(tank->position, (Vec3{2, 5, 0}));
  rb.kinematic = false;
  s.frames(10);
  // Ten steps of gravity and nothing else: a push saved up while kinematic would add 500 · dt,
  // about 8.3, upwards.
  EXPECT_NEAR(rb.velocity.y, -g * 10 * dt, 1e-3);
  EXPECT_LT(tank->position.y, 5);
  EXPECT_NEAR(tank->position.x, 2, 1e-5);
}

TEST(Kinematic, FreezingStopsAFallingBody) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 10, 0});
  RigidBody& rb = PhysicsScene::body(tank, 1, true);
  s.frames(20);
  rb.kinematic = true;
  s.frames(1);
  // Read one frame after the switch, so the test asks only that the tank stays put from here on.
  Vec3 held = tank->position;
  s.frames(20);
  EXPECT_EQ(tank->position, held);
  rb.kinematic = false;
  s.frames(1);
  // Let go, it starts again from rest.
  EXPECT_NEAR(rb.velocity.y, -g * dt, 1e-4);
}

TEST(Teleport, BodyMovedByTheLogicKeepsItsSpeed) {
  PhysicsScene s;
  SceneObject* puck = s.sphere("puck", {0, 0, 0});
  PhysicsScene::body(puck).velocity = {6, 0, 0};
  s.frames(10);
  puck->position = {-5, 1, 0};
  s.frames(10);
  // Ten frames at speed 6 cover 1 unit, counted from the new place.
  EXPECT_NEAR(puck->position.x, -5 + 1, 1e-4);
  EXPECT_NEAR(puck->position.y, 1, 1e-5);
}

TEST(Teleport, BodyUnderAMovedParentFollowsIt) {
  PhysicsScene s;
  SceneObject* world = s.engine().create("world");
  SceneObject* duck = s.sphere("duck", {0, 0, 0}, 0.5f, false, world);
  PhysicsScene::body(duck);
  // Lets the body settle into the simulation at the old place before its parent moves.
  s.frames(2);
  world->position = {10, 0, 0};
  s.frames(2);
  EXPECT_NEAR(duck->world_position().x, 10, 1e-5);
  // The local place must stay 0. Writing the old world place back under the moved parent would
  // turn it into -10.
  EXPECT_NEAR(duck->position.x, 0, 1e-5);
}

}  // namespace
}  // namespace pv::test
