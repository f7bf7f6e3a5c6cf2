#pragma once
#include "platform/engine/Vec3.h"

namespace pv {

// Where the 9:16 picture stands in a window of any shape: as large as fits, centred, with black
// bars beside or above and below it. The engine's screen is this picture, so window points are
// mapped into it (rows from its bottom) and points on the bars belong to no screen at all.
struct Letterbox {
  int window_w = 0, window_h = 0;
  int x = 0, y = 0, w = 0, h = 0;  // the picture in window pixels, from the window's top-left

  static Letterbox fit(int window_w, int window_h);
  // A window point (pixels from the top-left) on the picture.
  bool contains(float wx, float wy) const;
  // A window point as an engine screen point, pixels from the picture's bottom-left; points on
  // the bars are moved to the picture's nearest edge.
  Vec3 to_screen(float wx, float wy) const;
};

}  // namespace pv
