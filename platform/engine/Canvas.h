#pragma once
#include "platform/engine/SceneObject.h"

namespace pv {

// The 720 × 1280 reference canvas scaled, centred and letterboxed onto the screen.
class Canvas {
public:
  static constexpr float kWidth = 720, kHeight = 1280;
  Canvas(int screen_width, int screen_height);
  float scale() const { return scale_; }
  Vec3 to_canvas(float x, float y) const;  // screen pixel -> reference pixel
  Vec3 to_screen(const Vec3& p) const;     // reference pixel -> screen pixel
  // Whether a reference-pixel point lies inside a widget, its rotation and scale included.
  static bool contains(const SceneObject& widget_object, const Vec3& canvas_point);

private:
  float scale_, offset_x_, offset_y_;
};

}  // namespace pv
