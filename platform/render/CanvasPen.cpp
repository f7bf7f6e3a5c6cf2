/*
 * Turns shapes given in a widget's own units into window-space quads for the render kit's list.
 * Panels, text and discs all end in the same quad call, which applies the transform and drops what
 * is fully transparent. Text also reports where its block landed, so a caller can find places
 * inside it.
 */
#include "platform/render/CanvasPen.h"

#include <algorithm>
#include <cmath>

#include "platform/render/WholeNumber.h"

namespace pv {

// Clamped before the cast, so a channel of 1.2 gives 255 and does not wrap round.
SDL_Color to_sdl(const Color& c) {
  auto b = [](float v) { return static_cast<Uint8>(whole_number(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Green weighs most: an orange of 0.95, 0.55, 0.1 comes to about 0.62, just enough for dark text.
// Alpha is not considered.
Color text_color_on(const Color& bg) {
  float luma = 0.299f * bg.r + 0.587f * bg.g + 0.114f * bg.b;
  return luma > 0.6f ? Color{0.1f, 0.1f, 0.12f, 1} : Color{1, 1, 1, 1};
}

CanvasXform CanvasXform::of(const Affine& w, const Canvas& canvas, int screen_h) {
  // Widgets lie flat on the canvas: only the x/y part of the transform counts, as in the hit test.
  float s = canvas.scale();
  Vec3 origin = canvas.to_screen({0, 0, 0});
  CanvasXform x;
  x.a = s * w.linear.m[0][0];
  x.b = s * w.linear.m[0][1];
  x.tx = s * w.offset.x + origin.x;
  // The y row is negated because canvas y grows upwards and window y downwards.
  x.c = -s * w.linear.m[1][0];
  x.d = -s * w.linear.m[1][1];
  x.ty = screen_h - (s * w.offset.y + origin.y);
  return x;
}

void CanvasPen::quad(const CanvasXform& x, float x0, float y0, float x1, float y1, SDL_Texture* texture, const Color& c,
                     float u0, float v0, float u1, float v1, uint64_t tag) {
  if (c.a <= 0) return;
  SDL_Color col = to_sdl(c);
  // The corner at y1 is the upper one, so it takes v0, the top of the texture.
  SDL_Vertex v[4] = {{x.apply(x0, y1), col, {u0, v0}},
                     {x.apply(x1, y1), col, {u1, v0}},
                     {x.apply(x1, y0), col, {u1, v1}},
                     {x.apply(x0, y0), col, {u0, v1}}};
  kit_.list.quad(texture, v, tag, kit_.textures.traits(texture));
}

void CanvasPen::nine(const CanvasXform& x, float x0, float y0, float x1, float y1, const std::string& look, float corner,
                     const Color& c) {
  int tw = 0, th = 0;
  SDL_Texture* t = kit_.textures.get(look);
  if (!t || !kit_.textures.size(look, tw, th)) {
    quad(x, x0, y0, x1, y1, nullptr, c);
    return;
  }
  // Corners shrink to half the shorter side so that opposite ones never overlap: a corner of 40 in
  // a box 60 high becomes 30, still showing its whole piece of texture.
  float k = std::min({corner, std::fabs(x1 - x0) / 2, std::fabs(y1 - y0) / 2});
  float cu = corner / tw, cv = corner / th;
  const float xs[4] = {x0, x0 + k, x1 - k, x1}, ys[4] = {y1, y1 - k, y0 + k, y0};  // top to bottom
  const float us[4] = {0, cu, 1 - cu, 1}, vs[4] = {0, cv, 1 - cv, 1};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) quad(x, xs[i], ys[j + 1], xs[i + 1], ys[j], t, c, us[i], vs[j], us[i + 1], vs[j + 1]);
}

CanvasPen::Placed CanvasPen::text(const CanvasXform& x, const std::string& utf8, float font_size, TextAlign align,
                                  float box_w, float pad, const Color& c, bool bold) {
  Placed out;
  if (utf8.empty() || c.a <= 0 || font_size <= 0) return out;
  // Rendered near the size it shows at, in steps, so a pulsing widget keeps its cached text.
  float shown = x.area_scale();
  // Also keeps zero out of the logarithm below.
  if (shown <= 1e-4f) return out;
  // Steps are half powers of two over the canvas scale: at scale 1.5, text shown at 3 gets step 3,
  // so size 40 is rendered at 120 pixels.
  float step = std::exp2(static_cast<float>(whole_number(std::log2(shown / canvas_.scale()) * 2)) / 2) * canvas_.scale();
  int pixels = static_cast<int>(whole_number(font_size * step));
  int wrap = box_w > 0 ? static_cast<int>((box_w - 2 * pad) * step) : 0;
  const TextBlock* block = kit_.texts.get(utf8, pixels, std::max(1, wrap), align, bold);
  if (!block) return out;
  // Back from rendered pixels to the widget's units.
  float bw = block->width / step, bh = block->height / step;
  float left = align == TextAlign::left ? -box_w / 2 + pad : align == TextAlign::right ? box_w / 2 - pad - bw : -bw / 2;
  quad(x, left, -bh / 2, left + bw, bh / 2, block->texture, c, 0, 0, 1, 1, block->serial);
  out.block = block;
  out.x0 = left;
  out.y0 = -bh / 2;
  out.scale = 1 / step;
  return out;
}

void CanvasPen::disc(const CanvasXform& x, float cx, float cy, float r, const Color& c) {
  quad(x, cx - r, cy - r, cx + r, cy + r, kit_.textures.get("dot"), c);
}

}  // namespace pv
