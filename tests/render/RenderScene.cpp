/*
 * Gives the render tests a scene to draw, surfaces to draw it on and ways to read and compare the
 * pixels. A scene is written to a folder as JSON and opened through a headless app; a Picture then
 * draws its engine into memory, and differing sets two such surfaces side by side. A scene must be
 * opened before its engine is asked for, as the app is made only then.
 */
#include "RenderScene.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace pv::test {

bool RenderScene::open(const std::string& name, const std::string& json) {
  folder_.write("screens/" + name + ".json", json);
  // Made on the first open and kept, so a later open loads another screen into the same engine.
  if (!app_) app_ = std::make_unique<TestApp>(folder_.path());
  return app_->engine().open_screen_now(name);
}

Frame::~Frame() {
  if (surface_) SDL_FreeSurface(surface_);
}

int Frame::width() const { return surface_ ? surface_->w : 0; }
int Frame::height() const { return surface_ ? surface_->h : 0; }

Color Frame::at(int x, int y) const {
  // A point outside, or a frame without a surface, gives alpha 0, while a real pixel comes back
  // with alpha 1.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Rows are pitch bytes apart, which may be more than width * 4; the pixels must be four bytes
  // each.
  const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  Uint8 r, g, b, a;
  SDL_GetRGBA(*reinterpret_cast<const Uint32*>(p), surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

Color Frame::at_bottom_left(float x, float y) const {
  // floor rather than a plain cast: -0.5 becomes -1 and falls outside, where a cast would give 0,
  // a pixel of the edge. In a height of 1280, y = 0.5 is row 1279.
  return at(static_cast<int>(std::floor(x)), height() - 1 - static_cast<int>(std::floor(y)));
}

bool Frame::save(const std::string& png) const { return surface_ && IMG_SavePNG(surface_, png.c_str()) == 0; }

Picture::Picture(int width, int height, bool painter)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
      sdl_(SDL_CreateSoftwareRenderer(surface_)),
      renderer_(std::make_unique<Renderer>(sdl_, surface_->format->format)) {
  if (painter) renderer_->paint_into(surface_);
}

Picture::~Picture() {
  // Taken down in the reverse order of making, since each of the three works on the one made
  // before it.
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  SDL_FreeSurface(surface_);
}

void Picture::fill(Uint8 r, Uint8 g, Uint8 b) { SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, r, g, b)); }

bool Picture::save(const std::string& png) const { return IMG_SavePNG(surface_, png.c_str()) == 0; }

long differing(SDL_Surface* a, SDL_Surface* b, SDL_Rect* box) {
  long count = 0;
  // Started inside out, so the first differing pixel sets all four: one alone at (5, 7) gives the
  // box {5, 7, 1, 1}.
  int x0 = a->w, y0 = a->h, x1 = -1, y1 = -1;
  for (int y = 0; y < a->h; ++y) {
    auto* ra = static_cast<const Uint32*>(a->pixels) + y * a->pitch / 4;
    auto* rb = static_cast<const Uint32*>(b->pixels) + y * b->pitch / 4;
    for (int x = 0; x < a->w; ++x) {
      // X's 24-bit pixels carry a byte nobody shows.
      if (((ra[x] ^ rb[x]) & 0xFFFFFF) == 0) continue;
      ++count;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (box) *box = count ? SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1} : SDL_Rect{0, 0, 0, 0};
  return count;
}

bool near(const Color& a, const Color& b, float t) {
  return std::fabs(a.r - b.r) <= t && std::fabs(a.g - b.g) <= t && std::fabs(a.b - b.b) <= t;
}

std::string describe(const Color& c) {
  std::ostringstream s;
  s << "(" << c.r << ", " << c.g << ", " << c.b << ")";
  return s.str();
}

}  // namespace pv::test
