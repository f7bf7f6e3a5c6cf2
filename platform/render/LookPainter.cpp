/*
 * Paints shapes and text into one RGBA surface. The static shape functions return closures that
 * give a point's signed distance to an edge, and join() and subtract() combine them.
 * fill_vertical() samples such a closure at the centre of each pixel, turns the distance into
 * coverage and lets blend() mix the colour in; fill() and outline() go through it, while text()
 * passes glyph alpha to blend() itself. Later calls paint over earlier ones until release() hands
 * the surface to the caller.
 */
#include "platform/render/LookPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/FontBook.h"

namespace pv {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

Color hsv(float h, float s, float v, float a) {
  h = std::fmod(h, 360.0f);
  // fmod keeps the sign, so -30 becomes 330. A tiny negative hue can round up to exactly 360 here,
  // which the % 6 below folds back to the first sector.
  if (h < 0) h += 360.0f;
  // `c` is the strongest channel and `x` the second one, before `m` lifts all three. For hue 210
  // at full s and v, h / 60 is 3.5, x is 0.5 and sector 3 gives (0, 0.5, 1).
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(h / 60.0f) % 6) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, a};
}

Color shade(const Color& c, float f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f, c.a};
  // Above 1 the excess is the share of the way to white, full at 2: a channel of 0.4 with factor
  // 1.5 becomes 0.7.
  float t = std::min(1.0f, f - 1);
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Color with_alpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

LookPainter::LookPainter(int w, int h) : width_(std::max(1, w)), height_(std::max(1, h)) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) SDL_FillRect(surface_, nullptr, 0);
}

LookPainter::~LookPainter() {
  if (surface_) SDL_FreeSurface(surface_);
}

// The caller must free the result. Clearing the member keeps the destructor from freeing it as
// well, and makes later clear, fill and text calls do nothing.
SDL_Surface* LookPainter::release() {
  SDL_Surface* s = surface_;
  surface_ = nullptr;
  return s;
}

// Source-over mixing with colours not premultiplied by alpha, hence the division by the resulting
// alpha `oa`. Half-covered white over opaque black gives oa = 1 and channels of 128. There is no
// bounds or null check here, so callers must pass a pixel inside an existing surface.
void LookPainter::blend(int x, int y, const Color& c, float coverage) {
  float a = clamp01(c.a * coverage);
  if (a <= 0) return;
  Uint8* p = static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
  float da = p[3] / 255.0f;
  float oa = a + da * (1 - a);
  if (oa <= 0) return;
  auto mix = [&](int i, float src) { p[i] = byte((src * a + p[i] / 255.0f * da * (1 - a)) / oa); };
  mix(0, c.r);
  mix(1, c.g);
  mix(2, c.b);
  p[3] = byte(oa);
}

void LookPainter::clear(const Color& c) {
  if (!surface_) return;
  SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
}

void LookPainter::fill_vertical(const Sdf& shape, const Color& top, const Color& bottom) {
  if (!surface_) return;
  for (int y = 0; y < height_; ++y) {
    // The gradient runs over the whole surface height, not the shape's own, so a small shape shows
    // only part of it.
    float t = height_ > 1 ? static_cast<float>(y) / (height_ - 1) : 0;
    Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < width_; ++x) {
      float d = shape(x + 0.5f, y + 0.5f);
      // Coverage falls from 1 to 0 across one pixel around the edge: d = -0.5 is full, d = 0 is
      // half, and from 0.5 outwards nothing is drawn.
      if (d < 0.5f) blend(x, y, c, clamp01(0.5f - d));
    }
  }
}

void LookPainter::fill(const Sdf& shape, const Color& c) { fill_vertical(shape, c, c); }

void LookPainter::outline(const Sdf& shape, float thickness, const Color& c) {
  float half = thickness / 2;
  // The stroke lies wholly inside the shape. With thickness 4, a distance of 0 or -4 maps to 0
  // (the stroke's two edges) and -2 maps to -2, its middle.
  fill([&](float x, float y) { return std::fabs(shape(x, y) + half) - half; }, c);
}

void LookPainter::text(const std::string& utf8, float cx, float cy, float size, const Color& c, bool bold) {
  if (!surface_ || utf8.empty()) return;
  TTF_Font* font = FontBook::shared().font(static_cast<int>(std::lround(size)), bold);
  if (!font) return;
  // Rendered in white because only the glyphs' alpha is used, as coverage; the colour comes from
  // `c`.
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(glyphs);
  if (!rgba) return;
  int x0 = static_cast<int>(std::lround(cx - rgba->w / 2.0f));
  int y0 = static_cast<int>(std::lround(cy - rgba->h / 2.0f));
  for (int y = 0; y < rgba->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      int tx = x0 + x, ty = y0 + y;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      blend(tx, ty, c, row[x * 4 + 3] / 255.0f);
    }
  }
  SDL_FreeSurface(rgba);
}

LookPainter::Sdf LookPainter::circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

LookPainter::Sdf LookPainter::rounded_rect(float x0, float y0, float x1, float y1, float radius) {
  float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  float hx = std::fabs(x1 - x0) / 2, hy = std::fabs(y1 - y0) / 2;
  // Capping the radius at the half sizes keeps the inner box, which the corners are rounded
  // around, from getting a negative size.
  float r = std::min({radius, hx, hy});
  return [=](float x, float y) {
    float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // `outside` counts beyond the inner box and the min() term counts within it. For a 10x10 box
    // with radius 2, the centre has qx = qy = -3, giving -3 - 2 = -5.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
  };
}

LookPainter::Sdf LookPainter::polygon(std::vector<Point> pts) {
  return [pts = std::move(pts)](float x, float y) {
    // Too few points for an area: a huge distance, so nothing is painted.
    if (pts.size() < 3) return 1e9f;
    float best = 1e18f;
    bool inside = false;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      Point a = pts[j], b = pts[i];
      float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
      float len2 = ex * ex + ey * ey;
      float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
      float dx = wx - ex * t, dy = wy - ey * t;
      best = std::min(best, dx * dx + dy * dy);
      // Even-odd test: each edge crossed by a ray from the point towards larger x flips `inside`.
      // The first condition holds only when the ends differ in y, so `ey` is not zero in the
      // division.
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    float d = std::sqrt(best);
    return inside ? -d : d;
  };
}

// `t` is the nearest place along the line, held to 0..1, so the ends come out round. When both
// points coincide, t stays 0 and the shape is a disc.
LookPainter::Sdf LookPainter::segment(Point a, Point b, float half_width) {
  return [=](float x, float y) {
    float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
    float len2 = ex * ex + ey * ey;
    float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0;
    return std::hypot(wx - ex * t, wy - ey * t) - half_width;
  };
}

LookPainter::Sdf LookPainter::ring(float cx, float cy, float r, float half_width) {
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half_width; };
}

// Tips and notches alternate at half steps, 36 degrees apart for five points. Since y grows
// downwards, the default turn of -90 puts the first tip at the top.
LookPainter::Sdf LookPainter::star(float cx, float cy, float outer, float inner, int points, float turn_deg) {
  std::vector<Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = (turn_deg + i * 180.0f / points) * kPi / 180.0f;
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(std::move(pts));
}

LookPainter::Sdf LookPainter::regular(float cx, float cy, float r, int sides, float turn_deg) {
  std::vector<Point> pts;
  for (int i = 0; i < sides; ++i) {
    float a = (turn_deg + i * 360.0f / sides) * kPi / 180.0f;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return polygon(std::move(pts));
}

LookPainter::Sdf LookPainter::heart(float cx, float cy, float s) {
  // Two lobes over a point, `s` wide.
  float r = s * 0.27f;
  // With s = 100 the lobes have radius 27 and their tops lie 39 above cy, while the tip ends 45
  // below it.
  Sdf lobes = join(circle(cx - r * 0.92f, cy - s * 0.12f, r), circle(cx + r * 0.92f, cy - s * 0.12f, r));
  Sdf point = polygon({{cx - s * 0.49f, cy - s * 0.05f}, {cx + s * 0.49f, cy - s * 0.05f}, {cx, cy + s * 0.45f}});
  return join(lobes, point);
}

LookPainter::Sdf LookPainter::join(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

LookPainter::Sdf LookPainter::subtract(Sdf a, Sdf b) {
  // Negating `b` swaps its inside and outside: a point 3 deep in `a` and 2 deep in `b` gets
  // max(-3, 2) = 2 and is left out.
  return [a = std::move(a), b = std::move(b)](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

}  // namespace pv
