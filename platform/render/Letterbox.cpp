/*
 * Scales the 9:16 picture to the largest size the window holds and maps window points into it;
 * fit() must fill the struct before contains() or to_screen() is called.
 */
#include "platform/render/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Canvas.h"

namespace pv {

Letterbox Letterbox::fit(int window_w, int window_h) {
  Letterbox b;
  b.window_w = std::max(window_w, 1);
  b.window_h = std::max(window_h, 1);
  // The tighter side decides the scale: a 1000x1600 window gives a 900x1600 picture with x = 50.
  float scale = std::min(b.window_w / Canvas::kWidth, b.window_h / Canvas::kHeight);
  b.w = std::clamp(static_cast<int>(std::lround(Canvas::kWidth * scale)), 1, b.window_w);
  b.h = std::clamp(static_cast<int>(std::lround(Canvas::kHeight * scale)), 1, b.window_h);
  b.x = (b.window_w - b.w) / 2;
  b.y = (b.window_h - b.h) / 2;
  return b;
}

bool Letterbox::contains(float wx, float wy) const { return wx >= x && wx < x + w && wy >= y && wy < y + h; }

Vec3 Letterbox::to_screen(float wx, float wy) const {
  float px = std::clamp(wx - x, 0.0f, static_cast<float>(w - 1));
  float py = std::clamp(wy - y, 0.0f, static_cast<float>(h - 1));
  return {px, static_cast<float>(h - 1) - py, 0};
}

}  // namespace pv
