#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/render/FrameLoop.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowInput.h"

namespace pv {

class Engine;
class FrameReadout;
class HouseAdverts;
struct Settings;

// Runs the engine in a desktop window until the window closes or the game quits: a portrait
// window titled "Parvello" with the app_icon look (settings.window_width × window_height,
// resizable; the whole 9:16 picture letterboxed, input mapped into it, see Letterbox), one
// engine frame per 1/settings.frame_rate second on a real clock, drawn only when the screen
// may have changed (FrameLoop) and presented only where it did (Renderer), mouse, keys, typed
// text and touches fed to the engine's input. The renderer is RendererChoice's. With the
// frame_readout setting (or F3 while dev_keys is on) the frames a second show in a corner.
class WindowApp {
public:
  WindowApp(Engine& engine, const Settings& settings);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // Opens the window; false when no window can be opened (one line on stderr points at
  // --headless).
  bool open();
  // Turns until the window closes or the game quits; the process's exit code.
  int run();
  // One turn: waits for input or the next frame, runs the frame when it is due and shows what
  // changed. False once the window closed or the game quit.
  bool turn();
  // Draws the frame as it stands whole and from nothing, as after the window was uncovered.
  void show_whole();
  SDL_Window* window() const { return window_; }
  bool accelerated() const { return !renderer_->keeps_picture(); }
  // Pictures sent to the display so far.
  long presented() const { return presented_; }

private:
  void show(bool whole);

  Engine& engine_;
  const Settings& settings_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  bool video_ = false;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<WindowInput> input_;
  std::unique_ptr<FrameLoop> loop_;
  HouseAdverts* house_ = nullptr;
  std::function<double()> seconds_;  // the window's clock
  std::unique_ptr<FrameReadout> readout_;
  bool readout_on_;
  std::string readout_text_;
  int width_ = 0, height_ = 0;
  bool bars_ = true;  // the whole window is drawn again: at the start and after each window event
  std::vector<SDL_Rect> shown_;  // kept between frames, so a frame allocates nothing
  long presented_ = 0;
};

// A window for the engine, run to its end: WindowApp's exit code, 1 when it cannot open.
int run_window(Engine& engine, const Settings& settings);

}  // namespace pv
