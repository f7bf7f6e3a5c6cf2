/*
 * Makes a visible bar trail the value kept in another object's scale, one step per update().
 * target() holds that value within 0 to 1 and rounds it to the bar's steps; follow() then moves
 * the bar's own scale towards it. wants_frames() compares with the same target(), so a bar that
 * has arrived in scale and colour asks for no more frames.
 */
#include "games/common/c_hud_gauge.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Canvas.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr float kFillGlint = 0.35f;  // share of white mixed in while the bar fills

Color mix_white(const Color& c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

}  // namespace

c_hud_gauge::c_hud_gauge() {
  field("g_source", g_source);
  field("bo_vertical", bo_vertical);
  field("bo_color", bo_color);
  field("fl_ease", fl_ease);
  field("bo_pixel_steps", bo_pixel_steps);
}

float c_hud_gauge::stepped(float value, int steps) {
  if (steps <= 0) return value;
  // With 100 steps, 0.501 becomes ceil(50.1) / 100 = 0.51.
  return std::ceil(value * static_cast<float>(steps)) / static_cast<float>(steps);
}

int c_hud_gauge::steps() const {
  const SceneObject& me = object();
  if (!bo_pixel_steps || !me.widget) return 0;
  float length = bo_vertical ? me.widget->height : me.widget->width;
  float scale = Canvas(input().screen_width(), input().screen_height()).scale();
  // At least one step, because 0 would tell stepped() not to round.
  return std::max(1, static_cast<int>(std::lround(length * scale)));
}

float c_hud_gauge::target() const {
  float value = bo_vertical ? g_source->scale.y : g_source->scale.x;
  return stepped(std::clamp(value, 0.0f, 1.0f), steps());
}

bool c_hud_gauge::wants_frames() const {
  if (first_) return true;
  if (!g_source || g_source->removed()) return false;
  const SceneObject& me = object();
  if ((bo_vertical ? me.scale.y : me.scale.x) != target()) return true;
  if (!bo_color || !me.widget || !g_source->widget) return false;
  Color c = g_source->widget->color;
  // Opacity stays the bar's own, so a difference in it alone must not ask for frames.
  c.a = me.widget->color.a;
  return !(me.widget->color == c);
}

float c_hud_gauge::follow(float shown, float target, float ease) {
  float gap = target - shown;
  // Returning the target itself lets the exact comparison in wants_frames() come out equal.
  if (std::fabs(gap) <= snap) return target;
  return shown + gap * std::clamp(ease, 0.01f, 1.0f);
}

void c_hud_gauge::update() {
  if (!g_source || g_source->removed()) return;
  SceneObject& me = object();
  float target = this->target();
  float& shown = bo_vertical ? me.scale.y : me.scale.x;
  // The first frame takes the value as laid out: nothing fills at the screen's start.
  float before = shown;
  shown = first_ ? target : follow(shown, target, fl_ease);
  first_ = false;
  if (!bo_color || !me.widget || !g_source->widget) return;
  Color c = g_source->widget->color;
  c.a = me.widget->color.a;
  // The step that reaches the target no longer counts as filling, so the bar comes to rest in the
  // plain colour.
  bool filling = shown < target && shown > before;
  me.widget->color = filling ? mix_white(c, kFillGlint) : c;
}

}  // namespace pv
