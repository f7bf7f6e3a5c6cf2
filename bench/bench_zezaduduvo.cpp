// Zeza Duduvo: the heaviest match (mode 4, full border, core layout 3, four tanks holding fire,
// the last mission's computer tanks, cages and clearing bursts going off): logic and physics per
// frame, and trigger contacts per step. Also the arena build on its own.
#include <benchmark/benchmark.h>

#include <deque>
#include <random>

#include "games/zezaduduvo/ArenaPlan.h"
#include "games/zezaduduvo/c_bullet.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace {

// Counts the contacts delivered to the object it sits on.
struct ContactProbe : pv::Behaviour {
  static inline long contacts = 0;
  void on_trigger(pv::SceneObject&) override { ++contacts; }
};

// Rolls: the script first (border 1, core layout 3), then a seeded generator.
pv::ArenaPlan::Draw scripted(std::deque<int>& script, std::mt19937& gen) {
  return [&](int a, int b) {
    if (!script.empty()) {
      int v = script.front();
      script.pop_front();
      return v;
    }
    return std::uniform_int_distribution<int>(a, b)(gen);
  };
}

void probe_all(pv::Screen& screen) {
  screen.each([](pv::SceneObject& o) {
    if (o.collider && !o.get<ContactProbe>()) o.add_behaviour(std::make_unique<ContactProbe>());
  });
}

void BM_FreeForAllHeaviestFrame(benchmark::State& state) {
  pv::test::TestApp t;
  pv::PreferenceStore& prefs = *t.engine().services().prefs;
  prefs.set_int("gametype", 4);
  // The last mission's units: eight computer tanks at once, any special shot.
  prefs.set_int("zezaduduvo_single_ladybug_max", 1);
  prefs.set_int("zezaduduvo_single_tank_max", 8);
  prefs.set_int("zezaduduvo_single_bullet", -1);
  prefs.set_int("zezaduduvo_single_gunspeed", 10);
  prefs.set_float("zezaduduvo_single_power", 8);
  prefs.set_float("zezaduduvo_single_bullet_speed", 80000);
  prefs.set_float("zezaduduvo_single_tankspeed", 6);
  t.engine().seed(1);
  t.engine().open_screen_now("zezaduduvo_game");
  t.frames(2);
  pv::c_cam_zezaduduvo& cam = *t.find("Main Camera")->get<pv::c_cam_zezaduduvo>();
  for (pv::SceneObject* b : cam.g_cubes) t.engine().destroy(b);
  cam.g_cubes.assign(pv::arena::size * pv::arena::size, nullptr);
  std::deque<int> script{1, 3};
  std::mt19937 gen(7);
  pv::ArenaPlan plan(4, scripted(script, gen));
  plan.build();
  cam.f_place_plan(plan);
  for (int p = 0; p < 4; ++p) {
    pv::c_game_zezaduduvo& g = *cam.controller(p);
    g.f_down_fire();
    g.in_gun_speed = 10;
  }
  cam.in_aitank_spawn_interval = cam.in_ladybug_spawn_interval = 2;
  cam.in_aitank_n = cam.in_ladybug_n = 0;
  t.frames(120);  // the units arrive
  long frames = 0;
  ContactProbe::contacts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    probe_all(t.engine().screen());
    // Every tenth frame a cage and a clearing burst go off somewhere in the arena.
    if (frames % 10 == 0) {
      pv::c_game_zezaduduvo& g = *cam.controller(static_cast<int>(frames / 10 % 4));
      g.f_fire(frames % 20 == 0 ? 2 : 3);
      for (int p = 0; p < 4; ++p) cam.controller(p)->f_energy(10);  // nobody goes out
      cam.in_camshake_n = 80;
    }
    state.ResumeTiming();
    t.engine().frame();
    ++frames;
  }
  state.counters["contacts_per_step"] = benchmark::Counter(static_cast<double>(ContactProbe::contacts) / std::max(1L, frames));
  state.counters["units"] = static_cast<double>(cam.l_aitanks.size() + cam.l_ladybugs.size());
  state.counters["blocks"] = [&] {
    int n = 0;
    for (pv::SceneObject* b : cam.g_cubes) n += b && !b->removed();
    return static_cast<double>(n);
  }();
}
BENCHMARK(BM_FreeForAllHeaviestFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_ArenaBuild(benchmark::State& state) {
  std::mt19937 gen(1);
  int blocks = 0;
  for (auto _ : state) {
    pv::ArenaPlan plan(4, [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); });
    plan.build();
    blocks += plan.blocks();
    benchmark::DoNotOptimize(plan);
  }
  state.counters["blocks"] = benchmark::Counter(blocks, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ArenaBuild)->Unit(benchmark::kMicrosecond);

// The arena placed as objects: the plan, every block and the barrier instantiated.
void BM_ArenaPlace(benchmark::State& state) {
  pv::test::TestApp t;
  t.engine().services().prefs->set_int("gametype", 4);
  t.engine().open_screen_now("zezaduduvo_game");
  pv::c_cam_zezaduduvo& cam = *t.find("Main Camera")->get<pv::c_cam_zezaduduvo>();
  std::mt19937 gen(1);
  for (auto _ : state) {
    state.PauseTiming();
    for (pv::SceneObject* b : cam.g_cubes) t.engine().destroy(b);
    t.frames(1);
    cam.g_cubes.assign(pv::arena::size * pv::arena::size, nullptr);
    state.ResumeTiming();
    pv::ArenaPlan plan(4, [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); });
    plan.build();
    cam.f_place_plan(plan);
  }
}
BENCHMARK(BM_ArenaPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
