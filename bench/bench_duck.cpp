// Zevudo Dera: one frame (logic and physics) of the two-player match from stage 10 on, where
// every line of the generated stage carries blocks, both players dashing (a column every 5
// frames), "A" columns growing, and a bomb clearing every block every 120 frames.
#include <benchmark/benchmark.h>

#include "games/duck/c_game_duck.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace {

constexpr int kBombEvery = 120;

void keep_flying(pv::c_game_duck& g) {
  g.in_shield = 1 << 30;  // crashes cost nothing, so the match never ends
  g.fl_energy = 1;
  if (g.in_speed_run < 2) g.f_item(5);
}

void BM_MatchFromStage10WithDashAndBombs(benchmark::State& state) {
  pv::test::TestApp t;
  pv::PreferenceStore& prefs = *t.engine().services().prefs;
  prefs.set_int("gametype", 2);
  t.engine().seed(1);
  t.engine().open_screen_now("duck_game");
  t.frames(1);
  pv::c_game_duck* g[2] = {t.find("g_0")->get<pv::c_game_duck>(), t.find("g_1")->get<pv::c_game_duck>()};
  for (pv::c_game_duck* c : g) {
    c->in_stage = 10;
    c->f_loadstage(10);
    keep_flying(*c);
  }
  // Fill the screens before measuring.
  for (int i = 0; i < 300; ++i) t.engine().frame();
  long frames = 0;
  for (auto _ : state) {
    for (pv::c_game_duck* c : g) {
      keep_flying(*c);
      if (c->in_stage_n + 2 >= c->in_stage_max) c->f_loadstage(10);
    }
    if (++frames % kBombEvery == 0) g[frames / kBombEvery % 2]->f_item(7);
    t.engine().frame();
  }
  state.counters["objects"] = static_cast<double>(t.engine().screen().objects().size());
}
BENCHMARK(BM_MatchFromStage10WithDashAndBombs)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
