#pragma once
#include <string>

#include <SDL.h>

#include "platform/engine/Canvas.h"
#include "platform/render/RenderKit.h"

namespace pv {

// Widget-local reference pixels (y up, centre at 0) → SDL pixels: the widget's transform on
// the canvas, the canvas's letterboxed scale, and the flip to rows counted from the top.
struct CanvasXform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static CanvasXform of(const Affine& world, const Canvas& canvas, int screen_h);
  SDL_FPoint apply(float x, float y) const { return {a * x + b * y + tx, c * x + d * y + ty}; }
  float area_scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// Draws the pieces widgets are made of, in widget-local reference pixels.
class CanvasPen {
public:
  CanvasPen(RenderKit& kit, const Canvas& canvas) : kit_(kit), canvas_(canvas) {}

  void quad(const CanvasXform& x, float x0, float y0, float x1, float y1, SDL_Texture* texture, const Color& c,
            float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1, uint64_t tag = 0);
  // A look stretched by its middle so its corners keep their shape; `corner` is the corner
  // size in the texture's pixels and is drawn at most `corner` reference pixels large.
  void nine(const CanvasXform& x, float x0, float y0, float x1, float y1, const std::string& look, float corner,
            const Color& c);
  // Text inside a box (widget-local), aligned across and centred down; returns the block
  // drawn (null when none) and where it went.
  struct Placed {
    const TextBlock* block = nullptr;
    float x0 = 0, y0 = 0, scale = 1;  // left and bottom of the block, reference pixels per block pixel
  };
  Placed text(const CanvasXform& x, const std::string& utf8, float font_size, TextAlign align, float box_w,
              float pad, const Color& c, bool bold = false);
  void disc(const CanvasXform& x, float cx, float cy, float r, const Color& c);

  RenderKit& kit() { return kit_; }
  const Canvas& canvas() const { return canvas_; }

private:
  RenderKit& kit_;
  const Canvas& canvas_;
};

SDL_Color to_sdl(const Color& c);
// Dark text on light colours, white on dark ones.
Color text_color_on(const Color& background);

}  // namespace pv
