// Cost of drawing a busy screen (600 boxes, 100 text widgets) into a 720 × 1280 memory
// surface with the software renderer, as screenshots and the software fallback do.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/MemoryPreferenceStore.h"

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

void BM_RenderBusyScreen(benchmark::State& state) {
  pv::MemoryPreferenceStore prefs;
  pv::MemoryCredentialStore creds;
  pv::Services services;
  services.prefs = &prefs;
  services.creds = &creds;
  pv::Engine engine(services, pv::Assets());
  busy_screen(engine);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
  {
    pv::Renderer renderer(target);
    renderer.draw(engine);  // looks and text made once, as in a running window
    for (auto _ : state) {
      renderer.draw(engine);
      SDL_RenderPresent(target);
    }
  }
  SDL_DestroyRenderer(target);
  SDL_FreeSurface(surface);
}

// Time per iteration is the time per frame.
BENCHMARK(BM_RenderBusyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
