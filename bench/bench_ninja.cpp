// Rozev Azodaver: one frame (logic and physics) of the two-player match from stage 8 on, where
// each field gets an enemy every frame, with both players on rapid fire (a shuriken every 8
// frames each) and shielded so the match never ends. Reports the bodies alive at the peak.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "games/ninja/c_game_ninja.h"
#include "games/ninja/c_game_ninja_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace {

constexpr int kStage = 8;

void keep_playing(pv::c_game_ninja& g, pv::c_game_ninja_main& m) {
  g.in_shield = 1 << 30;
  g.fl_energy = 1;
  if (g.in_auto < 16) g.in_auto = 1 << 20;
  m.boss = false;  // the stage clock never brings the boss: enemies keep coming
  m.nn = 0;
}

// Fill the fields before measuring: an enemy lives 250 frames. Out of line, so that a profile
// tells these frames from the measured ones by their caller.
[[gnu::noinline]] void fill_fields(pv::test::TestApp& t, pv::c_game_ninja* g[2], pv::c_game_ninja_main* m[2]) {
  for (int i = 0; i < 300; ++i) {
    for (int p = 0; p < 2; ++p) keep_playing(*g[p], *m[p]);
    t.engine().frame();
  }
}

int bodies(pv::Screen& screen) {
  int n = 0;
  screen.each([&](pv::SceneObject& o) { n += o.body.has_value(); });
  return n;
}

void BM_MatchFromStage8EnemyEveryFrameRapidFire(benchmark::State& state) {
  pv::test::TestApp t;
  pv::PreferenceStore& prefs = *t.engine().services().prefs;
  prefs.set_int("gametype", 2);
  t.engine().seed(1);
  t.engine().open_screen_now("ninja_game");
  t.frames(1);
  pv::c_game_ninja* g[2] = {t.find("g_0")->get<pv::c_game_ninja>(), t.find("g_1")->get<pv::c_game_ninja>()};
  pv::c_game_ninja_main* m[2] = {t.find("Main Camera0")->get<pv::c_game_ninja_main>(),
                                 t.find("Main Camera1")->get<pv::c_game_ninja_main>()};
  for (pv::c_game_ninja_main* c : m)
    while (c->stage < kStage) c->f_start_stage();
  // Both players hold a finger on their half, aiming a little to the side.
  t.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", 360}, {"y", 150}});
  t.cmd({{"cmd", "touch"}, {"id", 1}, {"phase", "began"}, {"x", 360}, {"y", 1130}});
  t.frames(1);
  t.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "moved"}, {"x", 380}, {"y", 300}});
  t.cmd({{"cmd", "touch"}, {"id", 1}, {"phase", "moved"}, {"x", 340}, {"y", 980}});
  fill_fields(t, g, m);
  int peak = 0;
  long frames = 0;
  for (auto _ : state) {
    for (int p = 0; p < 2; ++p) keep_playing(*g[p], *m[p]);
    t.engine().frame();
    // Counted now and then, so the count stays out of the frame's time.
    if (++frames % 50 == 0) {
      state.PauseTiming();
      peak = std::max(peak, bodies(t.engine().screen()));
      state.ResumeTiming();
    }
  }
  state.counters["peak_bodies"] = peak;
}
BENCHMARK(BM_MatchFromStage8EnemyEveryFrameRapidFire)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
