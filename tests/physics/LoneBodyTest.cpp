// A body without a solid collider (its collider a trigger, or none) is stepped outside Bullet's
// world; a body with a solid one is stepped by the world. Twin screens, one with each, given the
// same pushes, must move to the same bits and meet the same triggers in the same frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "EachUpdate.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

struct FlightCase {
  const char* name;
  float mass = 1;
  bool gravity = false;
  float gravity_scale = 1;
  float drag = 0;
  float angular_drag = 0;
  Vec3 velocity{};
  Vec3 spin{};            // angular velocity at the start
  Vec3 push{};            // a force every frame, its sign and size changing from frame to frame
  Vec3 torque{};          // a torque in the first frame
  Vec3 drive{};           // driven at this velocity every frame when not zero
  bool freeze = false;
  bool ccd = false;
  float max_spin = 7;
  bool under_turned_parent = false;
  int switch_at = -1;     // the lone twin's collider turns solid here, and back to a trigger 40 frames on
};

void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

// Which triggers an object met, with the frame of each.
class FrameLog : public Behaviour {
public:
  void update() override { ++frame_; }
  void on_trigger(SceneObject& other) override { met.emplace_back(other.name, frame_); }
  std::vector<std::pair<std::string, int>> met;

private:
  int frame_ = 0;
};

struct Twin {
  PhysicsScene scene;
  SceneObject* ball = nullptr;
  FrameLog* log = nullptr;

  Twin(const FlightCase& c, bool lone) {
    SceneObject* parent = nullptr;
    if (c.under_turned_parent) {
      parent = scene.engine().create("field");
      parent->position = {3, -2, 7};
      parent->rotation = {10, 35, -20};
    }
    // Gates across the path, thin enough that a fast ball jumps over some between two frames.
    for (int i = 1; i <= 12; ++i) scene.box("gate" + std::to_string(i), {0, 0, 2.5f * static_cast<float>(i)}, {8, 8, 0.1f}, true);
    ball = scene.sphere("ball", {0.25f, 0.5f, 0}, 0.5f, lone, parent);
    RigidBody& rb = PhysicsScene::body(ball, c.mass, c.gravity);
    rb.gravity_scale = c.gravity_scale;
    rb.drag = c.drag;
    rb.angular_drag = c.angular_drag;
    rb.velocity = c.velocity;
    rb.angular_velocity = c.spin;
    rb.freeze_rotation = c.freeze;
    rb.ccd = c.ccd;
    rb.max_angular_speed = c.max_spin;
    log = static_cast<FrameLog*>(ball->add_behaviour(std::make_unique<FrameLog>()));
    ball->add_behaviour(std::make_unique<EachUpdate>([c, lone](SceneObject& self, int n) {
      self.add_force(c.push * static_cast<float>(n % 7 - 3));
      if (n == 0) self.add_torque(c.torque);
      if (!(c.drive == Vec3{})) self.drive(c.drive);
      if (lone && c.switch_at >= 0 && (n == c.switch_at || n == c.switch_at + 40)) self.collider->trigger = !self.collider->trigger;
    }));
  }
};

std::string where(const SceneObject& o) {
  char text[256];
  std::snprintf(text, sizeof text, "at (%a %a %a) turned (%a %a %a) moving (%a %a %a) spinning (%a %a %a)", o.position.x,
                o.position.y, o.position.z, o.rotation.x, o.rotation.y, o.rotation.z, o.body->velocity.x,
                o.body->velocity.y, o.body->velocity.z, o.body->angular_velocity.x, o.body->angular_velocity.y,
                o.body->angular_velocity.z);
  return text;
}

class LoneBody : public ::testing::TestWithParam<FlightCase> {};

TEST_P(LoneBody, MovesAndMeetsAsABodyTheWorldSteps) {
  const FlightCase& c = GetParam();
  Twin lone(c, true), solved(c, false);
  for (int frame = 1; frame <= 150; ++frame) {
    lone.scene.frames(1);
    solved.scene.frames(1);
    ASSERT_EQ(where(*lone.ball), where(*solved.ball)) << "frame " << frame;
  }
  EXPECT_EQ(lone.log->met, solved.log->met);
  EXPECT_FALSE(solved.log->met.empty());  // the case reaches the gates
}

INSTANTIATE_TEST_SUITE_P(
    Flights, LoneBody,
    ::testing::Values(
        FlightCase{.name = "thrown", .velocity = {0.3f, 0.1f, 9}},
        FlightCase{.name = "falling", .gravity = true, .gravity_scale = 3.5f, .velocity = {0, 4, 6}},
        FlightCase{.name = "pushed", .mass = 0.7f, .velocity = {0, 0, 6}, .push = {1.5f, -0.5f, 40}},
        FlightCase{.name = "tumbling", .mass = 0.7f, .angular_drag = 1, .velocity = {0, 0, 8}, .spin = {3, -2, 5},
                   .torque = {0.4f, 0.9f, -0.2f}, .max_spin = 12},
        FlightCase{.name = "dragged", .drag = 0.05f, .angular_drag = 0.5f, .velocity = {0, 0, 30}, .spin = {0, 0, 40},
                   .ccd = true, .max_spin = 30},
        FlightCase{.name = "fast", .velocity = {0, 0, 400}, .ccd = true},
        FlightCase{.name = "frozen", .velocity = {1, 0, 7}, .torque = {5, 5, 5}, .freeze = true},
        FlightCase{.name = "driven", .gravity = true, .drive = {0.5f, 0, 9}},
        FlightCase{.name = "under a turned parent", .velocity = {0.2f, 0, 9}, .spin = {1, 2, 3}, .under_turned_parent = true},
        FlightCase{.name = "solid for a while", .velocity = {0, 0.2f, 10}, .spin = {2, 0, 1}, .switch_at = 20}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

}  // namespace
}  // namespace pv::test
