// Cost of one physics step on an arena: a 25 × 25 floor of static boxes, 50 moving spheres
// (solid, or triggers like bullets) and 4 boxes driven by a push every step. Then the tank
// arena at its own scale with many fast shots, swept or not.
#include <benchmark/benchmark.h>

#include <cmath>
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

// Steps an arena (anything with `screen` and `play(frame)`), timing the steps after it settles.
template <typename Arena>
void step_arena(benchmark::State& state, Arena& arena) {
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

void BM_PhysicsStep(benchmark::State& state) {
  Arena arena(state.range(0) != 0);
  step_arena(state, arena);
}

BENCHMARK(BM_PhysicsStep)->ArgName("trigger_balls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The tank arena: 100-unit blocks on every other cell of a 25 × 25 grid, four tanks driven
// under 200 times gravity, and 200 shots of radius 5 flying 13 333 units/s (a push of 40 000
// on mass 0.05), each fired again from its start when it leaves the arena or is stopped.
struct ShotArena {
  Screen screen{"bench"};
  std::vector<SceneObject*> shots;
  std::vector<SceneObject*> tanks;

  ShotArena(bool ccd, bool trigger_shots) {
    SceneObject* pan = add(screen, "pan", {0, -10, 0});
    pan->collider = box_collider();
    pan->scale = {2500, 20, 2500};
    for (int i = 0; i < 25; i += 2)
      for (int j = 0; j < 25; j += 2) {
        SceneObject* cube = add(screen, "cube", {i * 100.0f - 1200, 50, j * 100.0f - 1200});
        cube->collider = box_collider();
        cube->scale = {100, 100, 100};
      }
    for (int t = 0; t < 4; ++t) {
      SceneObject* tank = add(screen, "tank", {t * 200.0f - 300, 20, 50});
      tank->collider = box_collider();
      tank->scale = {80, 40, 80};
      tank->body = RigidBody{};
      tank->body->gravity_scale = 200;
      tank->body->freeze_rotation = true;
      tanks.push_back(tank);
    }
    for (int k = 0; k < 200; ++k) {
      SceneObject* shot = add(screen, "bullet", {});
      Collider c;
      c.radius = 5;
      c.trigger = trigger_shots;
      shot->collider = c;
      shot->body = RigidBody{};
      shot->body->mass = 0.05f;
      shot->body->gravity = false;
      shot->body->ccd = ccd;
      fire(shot, k);
      shots.push_back(shot);
    }
  }

  // Each shot leaves its own place on the free lane z = 100, in its own direction.
  static void fire(SceneObject* shot, int k) {
    float a = k * 0.0314f;
    shot->position = {k * 12.0f - 1200, 25, 100};
    shot->body->velocity = {};
    shot->add_force(Vec3{std::sin(a), 0, std::cos(a)} * 40000);
  }

  void play(long frame) {
    float dir = (frame / 120) % 2 ? -1.0f : 1.0f;
    for (SceneObject* t : tanks) t->drive({0, 0, 60 * dir});
    for (size_t k = 0; k < shots.size(); ++k) {
      const SceneObject& s = *shots[k];
      if (std::fabs(s.position.x) > 1300 || std::fabs(s.position.z) > 1300 || s.body->velocity.length() < 100)
        fire(shots[k], static_cast<int>(k));
    }
  }
};

void BM_FastShots(benchmark::State& state) {
  ShotArena arena(state.range(0) != 0, state.range(1) != 0);
  step_arena(state, arena);
}

BENCHMARK(BM_FastShots)->ArgNames({"ccd", "trigger_shots"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
