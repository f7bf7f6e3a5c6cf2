#pragma once
#include <string>

#include <SDL.h>

#include "platform/engine/Vec3.h"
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

bool near(const Color& a, const Color& b, float tolerance = 0.08f);
std::string describe(const Color& c);

}  // namespace pv::test
