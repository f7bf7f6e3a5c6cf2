#pragma once
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/engine/Vec3.h"
#include "platform/render/Renderer.h"
#include "support/TestApp.h"

namespace pv::test {

// A headless app on a folder of fixture screens written by the test.
class RenderScene {
public:
  RenderScene() = default;
  // Writes screens/NAME.json and opens it.
  bool open(const std::string& name, const std::string& json);
  Engine& engine() { return app_->engine(); }
  TestApp& app() { return *app_; }
  const TempFolder& folder() const { return folder_; }
  void frames(int n) { app_->frames(n); }

private:
  TempFolder folder_;
  std::unique_ptr<TestApp> app_;
};

// Pixels of a captured frame, addressed from the top-left as SDL stores them.
class Frame {
public:
  explicit Frame(SDL_Surface* s) : surface_(s) {}
  ~Frame();
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const;
  int height() const;
  Color at(int x, int y) const;  // alpha ignored
  // Pixel at a point measured from the bottom-left, as the engine measures the screen.
  Color at_bottom_left(float x, float y) const;
  bool save(const std::string& png) const;

private:
  SDL_Surface* surface_;
};

// A software renderer on a memory surface in a window's pixel format (24-bit colour in 32,
// as under X), kept from frame to frame as the window keeps its picture. `painter`: the pixels
// are painted straight into the surface, as in the window; else drawn through SDL's renderer.
class Picture {
public:
  Picture(int width, int height, bool painter = true);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  SDL_Surface* surface() const { return surface_; }
  Renderer& renderer() { return *renderer_; }
  // Every pixel in one colour: what no drawing covers shows.
  void fill(Uint8 r, Uint8 g, Uint8 b);
  bool save(const std::string& png) const;

private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<Renderer> renderer_;
};

// Pixels that differ between two surfaces of one size and format; `box` (when given) gets the
// rectangle round them.
long differing(SDL_Surface* a, SDL_Surface* b, SDL_Rect* box = nullptr);

bool near(const Color& a, const Color& b, float tolerance = 0.08f);
std::string describe(const Color& c);

}  // namespace pv::test
