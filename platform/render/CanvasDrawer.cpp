/*
 * Walks the scene tree from the root's children down, passing on the world transform, the opacity
 * and the clip rectangle, and draws a widget before its children so that they lie on top. One step
 * settles what the widget kinds share, such as shading and picture, then hands over to the kind's
 * own drawing. The clip is state held by the shared draw list, so a scroll view must put back the
 * one it found once its children are drawn.
 */
#include "platform/render/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/AnimationLook.h"
#include "platform/render/LookPainter.h"

namespace pv {

namespace {

// Keeps text off the side edges of buttons and fields; toggle labels use half of it.
constexpr float kPad = 12;

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void CanvasDrawer::draw(Screen& screen) {
  walk(screen.root(), Affine{}, 1.0f, nullptr);
  pen_.kit().list.clip(nullptr);
}

// The upright box around all four corners, since a turned widget can have its extremes at any of
// them. Rounding goes outwards to keep partly covered pixels: 10.4 to 50.2 gives x 10 and width
// 41.
SDL_Rect CanvasDrawer::bounds(const CanvasXform& x, const Widget& w) const {
  float hw = w.width / 2, hh = w.height / 2;
  float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
  for (auto [px, py] : {std::pair{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}) {
    SDL_FPoint p = x.apply(px, py);
    minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  }
  return {static_cast<int>(std::floor(minx)), static_cast<int>(std::floor(miny)),
          static_cast<int>(std::ceil(maxx) - std::floor(minx)), static_cast<int>(std::ceil(maxy) - std::floor(miny))};
}

void CanvasDrawer::walk(const SceneObject& o, const Affine& parent, float parent_alpha, const SDL_Rect* clip) {
  for (const auto& child : o.children()) {
    const SceneObject& c = *child;
    // Skipping here leaves out the whole subtree, not just this object.
    if (c.removed() || !c.active) continue;
    AnimationLook look = AnimationLook::of(c);
    Affine world = parent * look.local_matrix(c);
    float alpha = parent_alpha * look.alpha;
    if (!c.widget) {
      walk(c, world, alpha, clip);
      continue;
    }
    const Widget& w = *c.widget;
    // The rectangle is drawn about its centre; the children stay relative to the pivot.
    CanvasXform x = CanvasXform::of(world * Affine{Mat3{}, w.centre_offset()}, pen_.canvas(), screen_h_);
    Color color = times(w.color, look.tint);
    // Children inherit the animation's opacity through alpha, but not the tint or the widget's own
    // colour: a blinking panel hides its children, a half-transparent one does not fade them.
    color.a *= alpha;
    draw_widget(c, x, color);
    if (w.kind != WidgetKind::scroll) {
      walk(c, world, alpha, clip);
      continue;
    }
    // A scroll view shows its children shifted by the offset and only inside its own rectangle.
    SDL_Rect mine = bounds(x, w), inner;
    // A view wholly outside the outer clip drops its children. The list's clip has not been
    // changed yet, so there is nothing to restore.
    if (clip && !SDL_IntersectRect(clip, &mine, &inner)) continue;
    if (!clip) inner = mine;
    pen_.kit().list.clip(&inner);
    // Multiplied in on the right, the offset is in the view's own units and turns and scales with
    // it.
    Affine shifted = world * Affine{Mat3{}, {w.scroll.x, w.scroll.y, 0}};
    walk(c, shifted, alpha, &inner);
    pen_.kit().list.clip(clip);
  }
}

void CanvasDrawer::draw_widget(const SceneObject& o, const CanvasXform& x, const Color& base) {
  const Widget& w = *o.widget;
  // A widget scaled to nothing on one axis (an empty gauge) shows nothing, not a hairline.
  if (x.area_scale() <= 1e-3f) return;
  float hw = w.width / 2, hh = w.height / 2;
  Color color = base;
  // Only controls and scroll views darken when not interactable; plain text and images keep their
  // colour.
  if (!w.interactable && w.kind != WidgetKind::text && w.kind != WidgetKind::image) color = shade(color, 0.6f);
  SDL_Texture* picture = pen_.kit().textures.get(w.picture);
  switch (w.kind) {
    case WidgetKind::text:
      pen_.text(x, w.text, w.font_size, w.align, w.width, 0, color, !w.font.empty());
      break;
    case WidgetKind::image:
    case WidgetKind::scroll:
      pen_.quad(x, -hw, -hh, hw, hh, picture, color);
      break;
    case WidgetKind::button: {
      if (w.pressed) color = shade(color, 0.82f);
      if (picture) pen_.quad(x, -hw, -hh, hw, hh, picture, color);
      else pen_.nine(x, -hw, -hh, hw, hh, "button", 24, color);
      if (!o.label())
        pen_.text(x, w.text, w.font_size, w.align, w.width, kPad, with_alpha(text_color_on(color), color.a), !w.font.empty());
      break;
    }
    case WidgetKind::slider:
      draw_slider(w, x, color);
      break;
    case WidgetKind::toggle:
      draw_toggle(o, x, color);
      break;
    case WidgetKind::input:
      draw_input(w, x, color);
      break;
  }
}

void CanvasDrawer::draw_slider(const Widget& w, const CanvasXform& x, const Color& color) {
  float hw = w.width / 2, hh = w.height / 2;
  float span = w.max_value - w.min_value;
  // A zero range puts the knob at the left end instead of dividing by zero. With range 0 to 10,
  // value 2.5 and width 200, t is 0.25 and the fill ends at -50.
  float t = span != 0 ? std::clamp((w.value - w.min_value) / span, 0.0f, 1.0f) : 0.0f;
  // Half the track's thickness: a height of 40 gives 7, and a very low slider still gets a track 4
  // thick.
  float track = std::max(4.0f, w.height * 0.35f) / 2;
  pen_.nine(x, -hw, -track, hw, track, "gauge", 16, {0.25f, 0.26f, 0.3f, color.a});
  float fill_to = -hw + t * w.width;
  if (fill_to > -hw + 1) pen_.nine(x, -hw, -track, fill_to, track, "gauge", 16, color);
  float knob = std::max(hh * 0.9f, track * 1.4f);
  pen_.disc(x, fill_to, 0, knob, {0.3f, 0.3f, 0.34f, color.a});
  // The smaller disc on top leaves a dark rim 3 wide.
  pen_.disc(x, fill_to, 0, knob - 3, shade(color, 1.3f));
}

void CanvasDrawer::draw_toggle(const SceneObject& o, const CanvasXform& x, const Color& color) {
  const Widget& w = *o.widget;
  float hw = w.width / 2;
  float side = std::min(w.height, w.width) * 0.8f;
  float x0 = -hw + w.height * 0.1f;
  pen_.nine(x, x0, -side / 2, x0 + side, side / 2, "button", 12, color);
  if (w.on) {
    SDL_Texture* check = pen_.kit().textures.get("check");
    pen_.quad(x, x0 + side * 0.1f, -side * 0.4f, x0 + side * 0.9f, side * 0.4f, check, {0.1f, 0.55f, 0.25f, color.a});
  }
  if (o.label() || w.text.empty()) return;
  // For a 300 by 50 toggle the box spans -145 to -105, rest is 250 and dx is 20, so the label's
  // box runs from -105 to 145.
  float rest = w.width - side - w.height * 0.2f;
  CanvasXform shifted = x;
  float dx = (x0 + side + rest / 2);
  // The pen places text about the transform's origin, so the origin itself is moved along the
  // local x axis, which also holds for a turned toggle.
  shifted.tx += x.a * dx;
  shifted.ty += x.c * dx;
  pen_.text(shifted, w.text, w.font_size, TextAlign::left, rest, kPad / 2, with_alpha(text_color_on({0.2f, 0.2f, 0.2f, 1}), color.a));
}

void CanvasDrawer::draw_input(const Widget& w, const CanvasXform& x, const Color& color) {
  float hw = w.width / 2, hh = w.height / 2;
  pen_.nine(x, -hw, -hh, hw, hh, "field", 12, color);
  Color ink = with_alpha(text_color_on(color), color.a);
  bool empty = w.text.empty();
  const std::string& shown = empty ? w.placeholder : w.text;
  CanvasPen::Placed placed =
      pen_.text(x, shown, w.font_size, w.align, w.width, kPad, empty ? with_alpha(ink, ink.a * 0.45f) : ink);
  if (!w.focused || !Widget::caret_shown(frame_)) return;
  // The caret stands after the last character typed, or at the start of an empty field.
  float caret_x, caret_mid = 0, caret_h = w.font_size;
  // There is no block when the pen drew no text, for instance at zero opacity; the caret then
  // stands as in an empty field.
  if (!empty && placed.block) {
    const TextBlock& b = *placed.block;
    float line_w = b.line_widths.back() * placed.scale;
    float block_w = b.width * placed.scale;
    // The last line may be shorter than the block: 60 wide in a centred block of 100, it starts 20
    // in.
    float offset = w.align == TextAlign::left ? 0 : w.align == TextAlign::right ? block_w - line_w : (block_w - line_w) / 2;
    caret_x = placed.x0 + offset + line_w + 2;
    caret_h = b.line_height * placed.scale;
    caret_mid = placed.y0 + caret_h / 2;
  } else {
    caret_x = w.align == TextAlign::left ? -hw + kPad : w.align == TextAlign::right ? hw - kPad : 0;
  }
  pen_.quad(x, caret_x, caret_mid - caret_h * 0.42f, caret_x + 3, caret_mid + caret_h * 0.42f, nullptr, ink);
}

}  // namespace pv
