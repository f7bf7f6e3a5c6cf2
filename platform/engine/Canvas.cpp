#include "platform/engine/Canvas.h"

#include <algorithm>
#include <cmath>

namespace pv {

Canvas::Canvas(int w, int h) {
  scale_ = std::min(w / kWidth, h / kHeight);
  if (scale_ <= 0) scale_ = 1;
  offset_x_ = (w - kWidth * scale_) / 2;
  offset_y_ = (h - kHeight * scale_) / 2;
}

Vec3 Canvas::to_canvas(float x, float y) const { return {(x - offset_x_) / scale_, (y - offset_y_) / scale_, 0}; }

Vec3 Canvas::to_screen(const Vec3& p) const { return {p.x * scale_ + offset_x_, p.y * scale_ + offset_y_, 0}; }

bool Canvas::contains(const SceneObject& o, const Vec3& p) {
  if (!o.widget) return false;
  Affine m = o.world_matrix();
  // Widgets lie flat on the canvas: only the x/y part of the transform matters.
  m.linear.m[2][0] = m.linear.m[2][1] = m.linear.m[0][2] = m.linear.m[1][2] = 0;
  m.linear.m[2][2] = 1;
  m.offset.z = 0;
  Vec3 local = m.inverse().apply({p.x, p.y, 0});
  return std::fabs(local.x) <= o.widget->width / 2 && std::fabs(local.y) <= o.widget->height / 2;
}

}  // namespace pv
