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
  // Whether a reference-pixel point lies inside a widget as drawn: its rotation and scale
  // included, shifted by the scroll views above it and only inside their rectangles.
  static bool contains(const SceneObject& widget_object, const Vec3& canvas_point);
  // The transform a widget is drawn with: its world transform with the offsets of the scroll
  // views above it.
  static Affine drawn_matrix(const SceneObject& o);
  // The nearest scroll view holding this widget (itself included), or null.
  static SceneObject* scroll_view_of(SceneObject& o);

private:
  float scale_, offset_x_, offset_y_;
};

}  // namespace pv
