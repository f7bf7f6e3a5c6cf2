// Cost of one physics step on an arena: a 25 × 25 floor of static boxes, 50 moving spheres
// (solid, or triggers like bullets) and 4 boxes driven by a push every step.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/physics/BulletPhysics.h"

namespace {

using namespace pv;

SceneObject* add(Screen& screen, const std::string& name, const Vec3& at) {
  auto* o = screen.root().add_child(std::make_unique<SceneObject>(name));
  o->position = at;
  return o;
}

Collider box_collider() {
  Collider c;
  c.kind = ColliderKind::box;
  return c;
}

struct Arena {
  Screen screen{"bench"};
  std::vector<SceneObject*> balls;
  std::vector<SceneObject*> tanks;

  explicit Arena(bool trigger_balls) {
    for (int i = 0; i < 25; ++i)
      for (int j = 0; j < 25; ++j) add(screen, "cube", {i - 12.0f, -0.5f, j - 12.0f})->collider = box_collider();
    for (int k = 0; k < 50; ++k) {
      SceneObject* b = add(screen, "ball", start_of(k));
      Collider c;
      c.radius = 0.3f;
      c.trigger = trigger_balls;
      b->collider = c;
      b->body = RigidBody{};
      b->body->velocity = {static_cast<float>(k % 7) - 3, 0, static_cast<float>(k % 5) - 2};
      balls.push_back(b);
    }
    for (int t = 0; t < 4; ++t) {
      SceneObject* tank = add(screen, "tank", {t * 5.0f - 7.5f, 0.5f, 0});
      tank->collider = box_collider();
      tank->body = RigidBody{};
      tank->body->freeze_rotation = true;
      tanks.push_back(tank);
    }
  }

  static Vec3 start_of(int k) { return {static_cast<float>(k % 10) - 4.5f, 1.0f + k / 10, static_cast<float>(k % 3) * 3 - 3}; }

  // What the games' logic does each frame: drive the tanks, put lost balls back on top.
  void play(long frame) {
    float dir = (frame / 120) % 2 ? -1.0f : 1.0f;
    for (SceneObject* t : tanks) t->add_force({0, 0, 40 * dir});
    for (size_t k = 0; k < balls.size(); ++k)
      if (balls[k]->position.y < -5) balls[k]->position = start_of(static_cast<int>(k));
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Arena arena(state.range(0) != 0);
  BulletPhysics physics;
  std::vector<TriggerContact> began;
  long frame = 0;
  for (; frame < 60; ++frame) {  // the world is built and settles before timing
    arena.play(frame);
    physics.step(arena.screen, 1.0f / 60, began);
  }
  for (auto _ : state) {
    arena.play(frame++);
    began.clear();
    physics.step(arena.screen, 1.0f / 60, began);
    benchmark::DoNotOptimize(began.data());
  }
  physics.clear();
}

BENCHMARK(BM_PhysicsStep)->ArgName("trigger_balls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
