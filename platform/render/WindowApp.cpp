#include "platform/render/WindowApp.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/online/HouseAdverts.h"
#include "platform/render/AdvertOverlayView.h"
#include "platform/render/FrameLoop.h"
#include "platform/render/FrameReadout.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Looks.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowInput.h"

namespace pv {

namespace {

// The window and its renderer, released in order however the run ends.
struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
};

const std::string kNoReadout;

int no_display(const char* what) {
  std::fprintf(stderr, "parvello: no display available (%s: %s); use --headless to run without a window\n", what,
               SDL_GetError());
  return 1;
}

bool is_pointer(const SDL_Event& e) {
  return e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION ||
         e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION;
}

// While the house advert shows, pointers belong to it: a tap on its close button closes it.
bool advert_takes(HouseAdverts* ads, const SDL_Event& e, const Letterbox& box) {
  if (!ads || !ads->overlay().visible || !is_pointer(e)) return false;
  float x = -1, y = -1;
  if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
    x = static_cast<float>(e.button.x);
    y = static_cast<float>(e.button.y);
  } else if (e.type == SDL_FINGERDOWN) {
    x = e.tfinger.x * box.window_w;
    y = e.tfinger.y * box.window_h;
  }
  if (x >= 0 && box.contains(x, y)) {
    Vec3 at = box.to_screen(x, y);
    if (AdvertOverlayView::on_close(Canvas(box.w, box.h).to_canvas(at.x, at.y))) ads->close();
  }
  return true;
}

// The bars beside the picture: black, drawn over the whole window before the picture.
void clear_bars(SDL_Renderer* r) {
  SDL_RenderSetViewport(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
}

void set_icon(SDL_Window* window, const std::string& asset_root) {
  if (SDL_Surface* icon = Looks::shared(asset_root).surface("app_icon")) SDL_SetWindowIcon(window, icon);
}

}  // namespace

int run_window(Engine& engine, const Settings& settings) {
  // Touches come as touches only; a mouse click is not doubled as a touch either.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The software picture goes to the display as it is, not through an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_display("video");
  Window win;
  // With no display SDL falls back to drawing nowhere; unless asked for, that is no window.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("only the %s video driver is available", driver.c_str());
    return no_display("video");
  }
  int width = std::clamp(settings.window_width, 90, 4096), height = std::clamp(settings.window_height, 160, 4096);
  win.window = SDL_CreateWindow("Parvello", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
  if (!win.window) return no_display("window");
  set_icon(win.window, engine.assets().root());
  // Software by default: the picture stays in the window's memory between frames, so a
  // change redraws only its own part, and no graphics driver stack is loaded to show it.
  if (settings.gpu) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_ACCELERATED);
  if (!win.renderer) win.renderer = SDL_CreateRenderer(win.window, -1, SDL_RENDERER_SOFTWARE);
  if (!win.renderer) return no_display("renderer");
  if (SDL_RendererInfo info; SDL_GetRendererInfo(win.renderer, &info) == 0)
    log_line(std::string("window: drawing with SDL's ") + info.name + " renderer");
  SDL_StartTextInput();

  engine.input().set_phone(false);
  const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  auto seconds = [=] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks_per_second; };
  engine.set_clock(seconds);

  Renderer renderer(win.renderer);
  WindowInput input(engine.input());
  auto* house = dynamic_cast<HouseAdverts*>(engine.services().ads);
  FrameLoop loop(engine, settings.frame_rate, seconds);
  FrameReadout readout(seconds());
  bool readout_on = settings.frame_readout;
  std::string readout_text;
  loop.watch_overlay([house, &readout_text] {
    const uint64_t advert = house ? AdvertOverlayView::look(house->overlay()) : 0;
    return advert ^ std::hash<std::string>{}(readout_text);
  });
  bool running = true;
  std::vector<SDL_Rect> shown;  // kept between frames, so a frame allocates nothing
  bool bars = true;  // the whole window is drawn again: at the start and after each window event
  while (running && !engine.quit_requested()) {
    // Without a high-DPI request the drawing size equals the window size that mouse events use.
    int w = width, h = height;
    SDL_GetRendererOutputSize(win.renderer, &w, &h);
    Letterbox box = Letterbox::fit(w, h);
    engine.input().set_screen_size(box.w, box.h);
    // Sleep until input comes or the next frame is due; never spin on the clock.
    SDL_Event e;
    double wait = loop.wait_seconds();
    bool got = wait >= 0.001 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait * 1000)) : SDL_PollEvent(&e);
    for (; got; got = SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) running = false;
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat && engine.services().settings.dev_keys)
        readout_on = !readout_on;
      if (e.type == SDL_WINDOWEVENT) {  // resized, uncovered, shown again
        loop.redraw();
        renderer.draw_whole();
        bars = true;
      }
      if (!advert_takes(house, e, box)) input.handle(e, box);
    }
    if (!running) break;
    if (loop.wait_seconds() >= 0.001) continue;  // woken by input: it is seen at the frame
    readout.tick(seconds());
    if (const std::string& wanted = readout_on ? readout.text() : kNoReadout; wanted != readout_text) {
      readout_text = wanted;
      renderer.show_readout(readout_text);
    }
    const double began = seconds();
    auto frame = [&] {
      if (!loop.step()) return;
      SDL_GetRendererOutputSize(win.renderer, &w, &h);  // a resize may have come with the input
      box = Letterbox::fit(w, h);
      bool whole = bars || !renderer.keeps_picture();
      if (whole) clear_bars(win.renderer);
      const SDL_Rect picture{box.x, box.y, box.w, box.h};
      SDL_RenderSetViewport(win.renderer, &picture);
      if (renderer.keeps_picture()) renderer.paint_into(SDL_GetWindowSurface(win.window));
      const auto& drawn = renderer.draw(engine.shown());
      if (drawn.empty() && !whole) {
        // The picture stands as it was: nothing to show.
      } else if (!renderer.keeps_picture()) {
        SDL_RenderPresent(win.renderer);
      } else if (whole) {
        SDL_RenderFlush(win.renderer);
        SDL_UpdateWindowSurface(win.window);
      } else if (!drawn.empty()) {
        // The software picture is the window's own surface: show only what was drawn again,
        // its rectangles moved from the picture into the window.
        shown.assign(drawn.begin(), drawn.end());
        for (SDL_Rect& r : shown) {
          r.x += box.x;
          r.y += box.y;
        }
        SDL_RenderFlush(win.renderer);
        SDL_UpdateWindowSurfaceRects(win.window, shown.data(), static_cast<int>(shown.size()));
      }
      bars = false;
    };
    frame();
    if (readout_on) {
      const double ended = seconds();
      readout.add(ended, ended - began);
    }
  }
  SDL_StopTextInput();
  log_line(engine.quit_requested() ? "window: the game quit" : "window: closed");
  return 0;
}

}  // namespace pv
