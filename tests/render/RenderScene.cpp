/*
 * Gives the render tests a scene to draw and a way to read the result. RenderScene writes a screen
 * as JSON into its own folder and opens it in a TestApp; Frame owns a captured surface, frees it,
 * and returns its pixels as colours that near and describe compare and print.
 */
#include "RenderScene.h"

#include <SDL_image.h>

#include <cmath>
#include <sstream>

namespace pv::test {

bool RenderScene::open(const std::string& name, const std::string& json) {
  folder_.write("screens/" + name + ".json", json);
  // The app is made at the first open and kept, so a later open changes the screen within the same
  // engine.
  if (!app_) app_ = std::make_unique<TestApp>(folder_.path());
  return app_->engine().open_screen_now(name);
}

Frame::~Frame() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Frame::width() const { return surface_ ? surface_->w : 0; }
int Frame::height() const { return surface_ ? surface_->h : 0; }

Color Frame::at(int x, int y) const {
  // A point outside, or a frame without a surface, gives black with alpha 0. near ignores alpha,
  // so it can't tell this from a black pixel.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

Color Frame::at_bottom_left(float x, float y) const {
  // With 1280 rows, y = 0 reads row 1279 and y = 1279.5 reads row 0. floor takes -0.5 to -1,
  // outside the frame, where a plain cast would give 0.
  return at(static_cast<int>(std::floor(x)), height() - 1 - static_cast<int>(std::floor(y)));
}

bool Frame::save(const std::string& png) const { return surface_ && IMG_SavePNG(surface_, png.c_str()) == 0; }

bool near(const Color& a, const Color& b, float t) {
  return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}

std::string describe(const Color& c) {
  std::ostringstream s;
  s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  return s.str();
}

}  // namespace pv::test
