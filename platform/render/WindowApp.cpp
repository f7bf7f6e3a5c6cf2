#include "platform/render/WindowApp.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/online/HouseAdverts.h"
#include "platform/render/AdvertOverlayView.h"
#include "platform/render/FrameReadout.h"
#include "platform/render/Letterbox.h"
#include "platform/render/Looks.h"
#include "platform/render/RendererChoice.h"

namespace pv {

namespace {

const std::string kNoReadout;

// Says why no window opened; false, for open() to return.
bool no_display(const char* what) {
  std::fprintf(stderr, "parvello: no display available (%s: %s); use --headless to run without a window\n", what,
               SDL_GetError());
  return false;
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

// The same drawn after the picture, around it (a graphics card's back buffer holds nothing
// from the last frame, and a clear queued for a frame that turns out unchanged would wait).
void fill_bars(SDL_Renderer* r, const Letterbox& box) {
  SDL_RenderSetViewport(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  const SDL_Rect bars[4] = {{0, 0, box.x, box.window_h},
                            {box.x + box.w, 0, box.window_w - box.x - box.w, box.window_h},
                            {box.x, 0, box.w, box.y},
                            {box.x, box.y + box.h, box.w, box.window_h - box.y - box.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r, &bar);
}

void set_icon(SDL_Window* window, const std::string& asset_root) {
  if (SDL_Surface* icon = Looks::shared(asset_root).surface("app_icon")) SDL_SetWindowIcon(window, icon);
}

}  // namespace

WindowApp::WindowApp(Engine& engine, const Settings& settings)
    : engine_(engine), settings_(settings), readout_on_(settings.frame_readout) {}

WindowApp::~WindowApp() {
  if (sdl_) SDL_StopTextInput();
  loop_.reset();
  renderer_.reset();  // its textures go before their SDL renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  input_.reset();  // its controllers close before their subsystem
  if (video_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowApp::open() {
  // Touches come as touches only; a mouse click is not doubled as a touch either.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The software picture goes to the display as it is, not through an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return no_display("video");
  // Controllers are a bonus: without them every player still has keys.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log_line(std::string("pads: no game controllers: ") + SDL_GetError());
  video_ = true;
  // With no display SDL falls back to drawing nowhere; unless asked for, that is no window.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_SetError("only the %s video driver is available", driver.c_str());
    return no_display("video");
  }
  width_ = std::clamp(settings_.window_width, 90, 4096);
  height_ = std::clamp(settings_.window_height, 160, 4096);
  window_ = SDL_CreateWindow("Parvello", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_, height_,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) return no_display("window");
  set_icon(window_, engine_.assets().root());
  sdl_ = RendererChoice::create(window_, settings_.gpu);
  if (!sdl_) return no_display("renderer");
  if (SDL_RendererInfo info; SDL_GetRendererInfo(sdl_, &info) == 0)
    log_line(std::string("window: drawing with SDL's ") + info.name + " renderer");
  SDL_StartTextInput();

  engine_.input().set_phone(false);
  const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  seconds_ = [=] { return static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks_per_second; };
  engine_.set_clock(seconds_);

  renderer_ = std::make_unique<Renderer>(sdl_);
  input_ = std::make_unique<WindowInput>(engine_.input());
  house_ = dynamic_cast<HouseAdverts*>(engine_.services().ads);
  loop_ = std::make_unique<FrameLoop>(engine_, settings_.frame_rate, seconds_);
  readout_ = std::make_unique<FrameReadout>(seconds_());
  loop_->watch_overlay([this] {
    const uint64_t advert = house_ ? AdvertOverlayView::look(house_->overlay()) : 0;
    return advert ^ std::hash<std::string>{}(readout_text_);
  });
  return true;
}

int WindowApp::run() {
  while (turn()) {
  }
  log_line(engine_.quit_requested() ? "window: the game quit" : "window: closed");
  return 0;
}

bool WindowApp::turn() {
  if (engine_.quit_requested()) return false;
  // Without a high-DPI request the drawing size equals the window size that mouse events use.
  int w = width_, h = height_;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  Letterbox box = Letterbox::fit(w, h);
  engine_.input().set_screen_size(box.w, box.h);
  // Sleep until input comes or the next frame is due; never spin on the clock. The readout's
  // figures change once a second, a sleeping screen's too.
  if (readout_on_ && seconds_() >= readout_->next_change()) loop_->wake();
  SDL_Event e;
  double wait = loop_->wait_seconds();
  if (readout_on_) wait = std::min(wait, std::max(0.0, readout_->next_change() - seconds_()));
  bool got = wait >= 0.001 ? SDL_WaitEventTimeout(&e, static_cast<int>(wait * 1000)) : SDL_PollEvent(&e);
  for (; got; got = SDL_PollEvent(&e)) {
    loop_->wake();
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat && engine_.services().settings.dev_keys)
      readout_on_ = !readout_on_;
    if (e.type == SDL_WINDOWEVENT) {  // resized, uncovered, shown again
      loop_->redraw();
      renderer_->draw_whole();
      bars_ = true;
    }
    if (!advert_takes(house_, e, box)) input_->handle(e, box);
  }
  if (loop_->wait_seconds() >= 0.001) return true;  // woken by input: it is seen at the frame
  readout_->tick(seconds_());
  if (const std::string& wanted = readout_on_ ? readout_->text() : kNoReadout; wanted != readout_text_) {
    readout_text_ = wanted;
    renderer_->show_readout(readout_text_);
  }
  const double began = seconds_();
  if (loop_->step()) show(bars_);
  if (readout_on_) {
    const double ended = seconds_();
    readout_->add(ended, ended - began);
  }
  return !engine_.quit_requested();
}

void WindowApp::show_whole() {
  renderer_->draw_whole();
  show(true);
}

void WindowApp::show(bool whole) {
  int w = width_, h = height_;
  SDL_GetRendererOutputSize(sdl_, &w, &h);  // a resize may have come with the input
  Letterbox box = Letterbox::fit(w, h);
  const bool keeps = renderer_->keeps_picture();
  if (whole && keeps) clear_bars(sdl_);
  const SDL_Rect picture{box.x, box.y, box.w, box.h};
  SDL_RenderSetViewport(sdl_, &picture);
  if (keeps) renderer_->paint_into(SDL_GetWindowSurface(window_));
  const auto& drawn = renderer_->draw(engine_.shown());
  bars_ = false;
  if (drawn.empty() && !whole) return;  // the picture stands as it was: nothing to show
  ++presented_;
  if (!keeps) {
    fill_bars(sdl_, box);
    SDL_RenderPresent(sdl_);
  } else if (whole) {
    SDL_RenderFlush(sdl_);
    SDL_UpdateWindowSurface(window_);
  } else {
    // The software picture is the window's own surface: show only what was drawn again,
    // its rectangles moved from the picture into the window.
    shown_.assign(drawn.begin(), drawn.end());
    for (SDL_Rect& r : shown_) {
      r.x += box.x;
      r.y += box.y;
    }
    SDL_RenderFlush(sdl_);
    SDL_UpdateWindowSurfaceRects(window_, shown_.data(), static_cast<int>(shown_.size()));
  }
}

int run_window(Engine& engine, const Settings& settings) {
  WindowApp app(engine, settings);
  if (!app.open()) return 1;
  return app.run();
}

}  // namespace pv
