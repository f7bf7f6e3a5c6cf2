// Dedi Duvuzev's heaviest moment: a missile split into five over the field while a
// double-power missile's four explosion effects burst, with both players' cameras following.
// BM_SplitAndBlastFrame: logic and physics per frame (each iteration is one 40-frame cycle:
// the scene is laid out again, then runs). BM_DrawBothViewports: the drawing of one frame of
// both halves into a 720 x 1280 memory surface with the software renderer, the scene moving
// on by a frame (untimed) before each, so every drawing is of a picture that changed (with
// argument 1, drawn whole).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "games/dediduvuzev/c_game_dediduvuzev.h"
#include "games/dediduvuzev/c_missile.h"
#include "platform/render/Renderer.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace {

constexpr int kCycle = 40;

// A two-player duel in player 1's first turn, camera following its shot.
void open_duel(pv::test::TestApp& app) {
  app.engine().services().prefs->set_int("gametype", 2);
  app.engine().open_screen_now("dediduvuzev_game");
  app.frames(50);
}

void lay_out(pv::test::TestApp& app) {
  pv::Engine& e = app.engine();
  for (pv::SceneObject* o : e.screen().objects())
    if (o->get<pv::c_missile>()) e.destroy(o);
  pv::SceneObject* carrier = e.instantiate("prefab/dediduvuzev/missile2", {0, 900, -200}, {});
  auto* m = carrier->get<pv::c_missile>();
  m->p = 0;
  app.find("g_0")->get<pv::c_game_dediduvuzev>()->g_mis_current = carrier;
  for (const char* cam : {"cam0", "cam1"}) {
    pv::SceneObject* c = app.find(cam);
    c->position = {700, 800, 0};
  }
  m->f_power2();  // five pieces and the split's puff
  pv::SceneObject* strong = e.instantiate("prefab/dediduvuzev/missile7", {0, 700, 150}, {});
  strong->get<pv::c_missile>()->f_destroy();  // its four effects
}

void BM_SplitAndBlastFrame(benchmark::State& state) {
  pv::test::TestApp app;
  open_duel(app);
  for (auto _ : state) {
    lay_out(app);
    app.frames(kCycle);
  }
  state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCycle,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SplitAndBlastFrame)->Unit(benchmark::kMillisecond);

void BM_DrawBothViewports(benchmark::State& state) {
  const bool whole = state.range(0) != 0;
  pv::test::TestApp app;
  open_duel(app);
  lay_out(app);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    pv::Renderer renderer(target);
    renderer.paint_into(surface);
    renderer.draw(app.engine());  // looks and text made once, as in a running window
    long frame = 0;
    long pixels = 0;
    for (auto _ : state) {
      state.PauseTiming();
      if (++frame % kCycle == 0) lay_out(app);
      app.frames(1);
      state.ResumeTiming();
      if (whole) renderer.draw_whole();
      renderer.draw(app.engine());
      SDL_RenderPresent(target);
      pixels += renderer.drawn_pixels();
    }
    state.counters["drawn_pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}
// Time per iteration is the time per drawn frame; drawn_pixels says how much of it was painted.
// Argument 1: each frame drawn whole, as after the window was uncovered.
BENCHMARK(BM_DrawBothViewports)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
