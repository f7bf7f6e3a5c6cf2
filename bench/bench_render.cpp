// Cost of drawing a busy screen (600 boxes, 100 text widgets) into a 720 × 1280 memory
// surface with the software renderer, as the window does: still, with a small change per
// frame, and with the camera moving so that all of it is drawn again; and what a frame of
// the still card board costs the window, logic included (warm, and cold as the window finds
// it after sleeping between frames); and a frame of an action game in play as the window runs it.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace {

void busy_screen(pv::Engine& e) {
  pv::SceneObject* cam = e.create("Main Camera");
  cam->position = {0, 40, -30};
  cam->rotation = {50, 0, 0};
  cam->camera = pv::Camera{};
  for (int i = 0; i < 600; ++i) {
    pv::SceneObject* b = e.create("block" + std::to_string(i));
    b->position = {static_cast<float>(i % 30) * 2 - 30, static_cast<float>(i % 3), static_cast<float>(i / 30) * 2 - 10};
    b->rotation = {0, static_cast<float>(i * 7 % 90), 0};
    b->shape = pv::Shape{pv::ShapeKind::box, {1.6f, 1.6f, 1.6f}, "", 1};
    b->material = pv::Material{{0.3f + (i % 7) * 0.1f, 0.5f, 0.8f, 1}, i % 2 ? "texture/jewel/block/block1" : ""};
  }
  pv::SceneObject* ui = e.create("ui");
  for (int i = 0; i < 100; ++i) {
    pv::SceneObject* w = e.create("t_" + std::to_string(i), ui);
    w->position = {90 + static_cast<float>(i % 4) * 180, 60 + static_cast<float>(i / 4) * 48, 0};
    w->widget = std::make_unique<pv::Widget>();
    w->widget->kind = i % 5 == 0 ? pv::WidgetKind::button : pv::WidgetKind::text;
    w->widget->width = 170;
    w->widget->height = 44;
    w->widget->font_size = 24;
    w->widget->text = (i % 2 ? "점수 " : "Score ") + std::to_string(i * 37);
  }
}

// Draws the busy screen frame after frame, `change` run before each frame; painted straight
// into the surface (SoftwarePainter) with argument 1, through SDL's renderer with 0.
template <class Change>
void draw_busy(benchmark::State& state, Change change) {
  pv::MemoryPreferenceStore prefs;
  pv::MemoryCredentialStore creds;
  pv::Services services;
  services.prefs = &prefs;
  services.creds = &creds;
  pv::Engine engine(services, pv::Assets());
  busy_screen(engine);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGB888);  // a window's format under X
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    pv::Renderer renderer(target, surface->format->format);
    if (state.range(0)) renderer.paint_into(surface);
    renderer.draw(engine);  // looks and text made once, as in a running window
    long frame = 0, pixels = 0;
    for (auto _ : state) {
      change(engine, ++frame);
      renderer.draw(engine);
      SDL_RenderPresent(target);
      pixels += renderer.drawn_pixels();
    }
    state.counters["drawn_pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

// Nothing changes: the picture of the last frame stands.
void BM_RenderBusyScreen(benchmark::State& state) {
  draw_busy(state, [](pv::Engine&, long) {});
}

// A score counts up and one block turns: only their places are drawn again.
void BM_RenderBusyScreenScoreAndBlock(benchmark::State& state) {
  draw_busy(state, [](pv::Engine& e, long frame) {
    e.screen().find("t_7")->widget->text = "Score " + std::to_string(frame);
    e.screen().find("block300")->rotation.y = static_cast<float>(frame % 360);
  });
}

// The camera moves: every piece changes and the whole screen is drawn.
void BM_RenderBusyScreenCameraMoves(benchmark::State& state) {
  draw_busy(state, [](pv::Engine& e, long frame) {
    e.screen().find("Main Camera")->position.x = static_cast<float>(frame % 2) * 0.1f;
  });
}

// One frame as the window runs it; apart, so a profiler can count this alone.
[[gnu::noinline]] bool window_frame(pv::Engine& engine, pv::Renderer& renderer) {
  engine.frame();
  if (!engine.changes().take(engine.screen(), engine.frame_count())) return false;
  renderer.draw(engine);
  return true;
}

// A large card board once its cards are dealt, as the window runs it: every frame the logic,
// the look's fingerprint, and a drawing when that changed (its clock gauges shrink). Stage 27
// is the largest where only the clock moves, stage 36 the largest of all (disrupters arrive).
// Time per iteration is one frame's share at the frame rate. `nap`: the window sleeps a
// frame's time between frames and finds its memory cold; so does the benchmark, untimed.
void still_card_board(benchmark::State& state, bool nap) {
  pv::test::TestApp app;
  pv::PreferenceStore& prefs = *app.engine().services().prefs;
  prefs.set_int("gametype", 0);
  prefs.set_int("sachunsung_single_stage", static_cast<int>(state.range(0)) - 1);
  prefs.set_text("nametogo", "sachunsung");
  prefs.set_text("lang", "eng");
  app.engine().open_screen_now("sachunsung_game");
  app.frames(1300);  // dealt
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);  // a window's format under X
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    pv::Renderer renderer(target, surface->format->format);
    if (state.range(1)) renderer.paint_into(surface);
    renderer.draw(app.engine());
    long drawn = 0;
    for (auto _ : state) {
      if (nap) {
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(16'667));
        state.ResumeTiming();
      }
      drawn += window_frame(app.engine(), renderer);
    }
    state.counters["drawn_share"] = benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

void BM_StillCardBoardFrame(benchmark::State& state) { still_card_board(state, false); }
void BM_StillCardBoardFrameAfterASleep(benchmark::State& state) { still_card_board(state, true); }
// Arguments: the stage, and 1 to paint straight into the surface or 0 to draw through SDL.
BENCHMARK(BM_StillCardBoardFrame)->Args({27, 1})->Args({36, 1})->Args({36, 0})->Unit(benchmark::kMicrosecond)->Iterations(600);  // ten seconds of play
BENCHMARK(BM_StillCardBoardFrameAfterASleep)->Args({27, 1})->Unit(benchmark::kMicrosecond)->Iterations(600);

// An action game in play as the window runs it (540 × 960, painted): the duck game, single
// player, stage 1, tapped every quarter second (argument 0); the four-player tank battle with
// player 1 driving right and left a second each way (argument 1). Time per iteration is one
// frame's logic, fingerprint and drawing.
void BM_GameInPlayFrame(benchmark::State& state) {
  const bool tanks = state.range(0) == 1;
  pv::test::TestApp app;
  pv::PreferenceStore& prefs = *app.engine().services().prefs;
  prefs.set_int("gametype", tanks ? 4 : 0);
  prefs.set_text("nametogo", tanks ? "zezaduduvo" : "duck");
  prefs.set_text("lang", "eng");
  app.engine().open_screen_now(tanks ? "zezaduduvo_game" : "duck_game");
  app.frames(240);  // the stage text gone, the field under way
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);  // a window's format under X
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    pv::Renderer renderer(target, surface->format->format);
    renderer.paint_into(surface);
    renderer.draw(app.engine());
    pv::Input& input = app.engine().input();
    long frame = 0, pixels = 0;
    for (auto _ : state) {
      ++frame;
      if (tanks && frame % 60 == 1) {
        const bool right = frame / 60 % 2 == 0;
        input.queue_key(right ? "left" : "right", false);
        input.queue_key(right ? "right" : "left", true);
      } else if (!tanks && frame % 15 == 1) {
        input.queue_touch(0, pv::TouchPhase::began, 360, 930);
      } else if (!tanks && frame % 15 == 3) {
        input.queue_touch(0, pv::TouchPhase::ended, 360, 930);
      }
      if (window_frame(app.engine(), renderer)) pixels += renderer.drawn_pixels();
    }
    state.counters["drawn_pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameInPlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(600);  // ten seconds of play

// Time per iteration is the time per frame; argument 1 paints, 0 draws through SDL.
BENCHMARK(BM_RenderBusyScreen)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBusyScreenScoreAndBlock)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBusyScreenCameraMoves)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
