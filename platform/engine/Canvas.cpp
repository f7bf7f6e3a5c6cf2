/*
 * Maps between screen pixels and the reference canvas, and tests whether a point hits a widget as
 * it is drawn. Hit tests build the same matrix chain as drawing, scroll offsets included, so a
 * change to drawn_matrix moves both.
 */
#include "platform/engine/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace pv {

Canvas::Canvas(int w, int h) {
  // The smaller ratio fits the whole canvas: 1080 × 2400 gives min(1.5, 1.875) = 1.5, leaving
  // bands of 240 pixels above and below.
  scale_ = std::min(w / kWidth, h / kHeight);
  if (scale_ <= 0) scale_ = 1;
  offset_x_ = (w - kWidth * scale_) / 2;
  offset_y_ = (h - kHeight * scale_) / 2;
}

Vec3 Canvas::to_canvas(float x, float y) const { return {(x - offset_x_) / scale_, (y - offset_y_) / scale_, 0}; }

Vec3 Canvas::to_screen(const Vec3& p) const { return {p.x * scale_ + offset_x_, p.y * scale_ + offset_y_, 0}; }

namespace {

bool is_scroll(const SceneObject& o) { return o.widget && o.widget->kind == WidgetKind::scroll; }

bool inside(const SceneObject& o, const Vec3& p) {
  Affine m = Canvas::drawn_matrix(o);
  // Widgets lie flat on the canvas: only the x/y part of the transform matters.
  m.linear.m[2][0] = m.linear.m[2][1] = m.linear.m[0][2] = m.linear.m[1][2] = 0;
  m.linear.m[2][2] = 1;
  m.offset.z = 0;
  // A widget scaled to nothing (a folded panel) covers no point at all.
  if (std::fabs(m.linear.determinant()) < 1e-12f) return false;
  // Taking the point into the widget's own space lets a plain width and height test serve rotated
  // and scaled widgets.
  Vec3 local = m.inverse().apply({p.x, p.y, 0}) - o.widget->centre_offset();
  return std::fabs(local.x) <= o.widget->width / 2 && std::fabs(local.y) <= o.widget->height / 2;
}

}  // namespace

Affine Canvas::drawn_matrix(const SceneObject& o) {
  std::vector<const SceneObject*> chain;
  for (const SceneObject* n = &o; n; n = n->parent()) chain.push_back(n);
  Affine m;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    m = m * (*it)->local_matrix();
    // A scroll view's offset moves what it holds, not its own frame, so the object itself is left
    // out.
    if (*it != &o && is_scroll(**it)) m = m * Affine{Mat3{}, (*it)->widget->scroll};
  }
  return m;
}

SceneObject* Canvas::scroll_view_of(SceneObject& o) {
  for (SceneObject* n = &o; n; n = n->parent())
    if (is_scroll(*n)) return n;
  return nullptr;
}

bool Canvas::contains(const SceneObject& o, const Vec3& p) {
  if (!o.widget || !inside(o, p)) return false;
  // Content scrolled out of a view can't be hit: the point must also lie inside each scroll view
  // above.
  for (const SceneObject* a = o.parent(); a; a = a->parent())
    if (is_scroll(*a) && !inside(*a, p)) return false;
  return true;
}

}  // namespace pv
