/*
 * Turns the frame's pointer events and typed text into widget changes, and fires the bound
 * handlers as each change is made. A pointer going down stores its target, and the scroll view
 * around it, under the pointer's id; later moves and the release act on what was stored, not on
 * what lies under the finger by then. Pointer handling ends in the same public calls that outside
 * callers use, and each of those opens with a Call that decides whether the recorder hears of it.
 * Targets, drags and focus are plain pointers into the tree, so forget() or reset() has to drop
 * them when objects are freed.
 */
#include "platform/engine/WidgetInput.h"

#include <algorithm>

#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"

namespace pv {

namespace {

bool shown_widget(const SceneObject& o, WidgetKind kind) {
  return o.widget && o.widget->kind == kind && o.active_in_hierarchy();
}

// Local x 0 is the middle of the range and the ends lie half a width away: at width 200 and range
// 0 to 10, x 50 gives 0.75 and so 7.5. Points past an end give that end's value, and the floor of
// 1 keeps a zero width from dividing.
float slider_value_at(const SceneObject& o, const Vec3& canvas_point) {
  Affine m = o.world_matrix();
  Vec3 local = m.inverse().apply(canvas_point);
  const Widget& w = *o.widget;
  float t = std::clamp(local.x / std::max(1.0f, w.width) + 0.5f, 0.0f, 1.0f);
  return w.min_value + t * (w.max_value - w.min_value);
}

// Cuts an input field's text at its length limit, counting UTF-8 characters.
void clip_length(Widget& w) {
  if (w.max_length <= 0) return;
  int count = 0;
  for (size_t i = 0; i < w.text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character, so only first bytes count and the cut never
    // splits one. With a limit of 2, "aéb" passes the limit at byte 3 and keeps the three bytes of
    // "aé".
    if ((static_cast<unsigned char>(w.text[i]) & 0xC0) != 0x80 && ++count > w.max_length) {
      w.text.resize(i);
      return;
    }
  }
}

// Takes continuation bytes off the end until the character's first byte has gone too.
void drop_last_utf8(std::string& s) {
  while (!s.empty()) {
    unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

// A widget worked between frames (by the driver) is part of the match: no input shows it.
// A call made from within a frame comes of the frame's own input, which the recorder has, and
// a call made by another one's handlers comes again when that one is played.
WidgetInput::Call::Call(WidgetInput& in, DirectCall::Kind kind, SceneObject& o, float value, bool on, const std::string& text)
    : in_(in) {
  // The depth is raised only after this test, so the outermost call sees 0 and nested ones don't.
  // A press on a toggle is recorded as a press, and the set_toggle inside it is not recorded
  // again.
  if (!in_.engine_.in_frame() && in_.depth_ == 0) in_.engine_.recorder().widget_call(kind, o, value, on, text);
  ++in_.depth_;
}

bool WidgetInput::press(SceneObject& o) {
  Call call(*this, DirectCall::press, o);
  if (shown_widget(o, WidgetKind::toggle)) return set_toggle(o, !o.widget->on);
  if (!shown_widget(o, WidgetKind::button) || !o.widget->interactable) return false;
  engine_.fire(o.widget->on_press, nullptr);
  return true;
}

bool WidgetInput::pointer_down(SceneObject& o) {
  Call call(*this, DirectCall::down, o);
  if (!shown_widget(o, WidgetKind::button) || !o.widget->interactable) return false;
  o.widget->pressed = true;
  engine_.fire(o.widget->on_down, nullptr);
  return true;
}

// Unlike pointer_down, this doesn't ask for `interactable`, so a button disabled while held is
// still let go.
bool WidgetInput::pointer_up(SceneObject& o) {
  Call call(*this, DirectCall::up, o);
  if (!shown_widget(o, WidgetKind::button)) return false;
  o.widget->pressed = false;
  engine_.fire(o.widget->on_up, nullptr);
  return true;
}

bool WidgetInput::set_slider(SceneObject& o, float value) {
  Call call(*this, DirectCall::slider, o, value);
  if (!shown_widget(o, WidgetKind::slider) || !o.widget->interactable) return false;
  Widget& w = *o.widget;
  // std::clamp needs its lower bound first, and a slider may run backwards: from 10 down to 0, a
  // value of 12 becomes 10.
  w.value = std::clamp(value, std::min(w.min_value, w.max_value), std::max(w.min_value, w.max_value));
  engine_.fire(w.on_change, w.value);
  return true;
}

bool WidgetInput::set_toggle(SceneObject& o, bool on) {
  Call call(*this, DirectCall::toggle, o, 0, on);
  if (!shown_widget(o, WidgetKind::toggle) || !o.widget->interactable) return false;
  o.widget->on = on;
  engine_.fire(o.widget->on_change, on);
  engine_.fire(o.widget->on_press, on);
  return true;
}

bool WidgetInput::set_input(SceneObject& o, const std::string& text) {
  Call call(*this, DirectCall::input, o, 0, false, text);
  if (!shown_widget(o, WidgetKind::input) || !o.widget->interactable) return false;
  Widget& w = *o.widget;
  w.text = text;
  // Cut before the handlers run, so they get the text as the field keeps it.
  clip_length(w);
  engine_.fire(w.on_change, w.text);
  engine_.fire(w.on_end, w.text);
  return true;
}

// Walks the tree order from its end, so later siblings win over earlier ones and children over
// their parents. A widget that isn't interactable is still returned, and so blocks what lies under
// it.
SceneObject* WidgetInput::widget_at(float x, float y) {
  Canvas canvas(engine_.input().screen_width(), engine_.input().screen_height());
  Vec3 p = canvas.to_canvas(x, y);
  auto order = engine_.screen().objects();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    SceneObject& o = **it;
    if (o.widget && o.widget->raycast && o.active_in_hierarchy() && Canvas::contains(o, p)) return &o;
  }
  return nullptr;
}

void WidgetInput::dispatch() {
  for (const auto& e : engine_.input().pointer_events()) pointer_event(e);
  type_into_focus();
  if (!focused_) keys_.step();
}

void WidgetInput::pointer_event(const PointerEvent& e) {
  Canvas canvas(engine_.input().screen_width(), engine_.input().screen_height());
  Vec3 p = canvas.to_canvas(e.x, e.y);
  if (e.kind == PointerEvent::down) {
    SceneObject* hit = widget_at(e.x, e.y);
    if (!hit) return;
    // Stored before the `interactable` test, so a list can be dragged by a disabled widget inside
    // it.
    if (SceneObject* view = Canvas::scroll_view_of(*hit)) drags_[e.id] = {view, p, view->widget->scroll};
    if (!hit->widget->interactable) return;
    pointer_targets_[e.id] = hit;
    Widget& w = *hit->widget;
    if (w.kind == WidgetKind::button) pointer_down(*hit);
    if (w.kind == WidgetKind::slider) set_slider(*hit, slider_value_at(*hit, p));
    return;
  }
  bool dragged = false;
  if (auto d = drags_.find(e.id); d != drags_.end()) {
    if (!d->second.view->removed()) drag_scroll(d->second, p);
    // Copied before the erase below; the release needs it to tell a tap from a drag.
    dragged = d->second.moving;
    if (e.kind == PointerEvent::up) drags_.erase(d);
  }
  auto it = pointer_targets_.find(e.id);
  if (it == pointer_targets_.end()) return;
  SceneObject* target = it->second;
  if (target->removed() || !target->widget) {
    pointer_targets_.erase(it);
    return;
  }
  Widget& w = *target->widget;
  if (e.kind == PointerEvent::move) {
    if (w.kind == WidgetKind::slider) set_slider(*target, slider_value_at(*target, p));
    return;
  }
  // Erased before any handler runs: one that led to reset() would empty the map and leave `it`
  // dangling.
  pointer_targets_.erase(it);
  // A finger that dragged a list is scrolling it, not tapping what it started on.
  bool over = !dragged && target->active_in_hierarchy() && Canvas::contains(*target, p);
  switch (w.kind) {
    case WidgetKind::button:
      // The release goes out even when the finger has slid off or dragged a list; only the press
      // needs it still over the button.
      pointer_up(*target);
      if (over) press(*target);
      break;
    case WidgetKind::toggle:
      if (over) set_toggle(*target, !w.on);
      break;
    case WidgetKind::input:
      if (over) {
        // The old field's flag is cleared before the new one's is set, so tapping the field that
        // already has the focus leaves it focused.
        if (focused_ && focused_->widget) focused_->widget->focused = false;
        focused_ = target;
        w.focused = true;
      }
      break;
    default:
      break;
  }
}

void WidgetInput::drag_scroll(ScrollDrag& d, const Vec3& p) {
  constexpr float kSlop = 12;  // reference pixels a finger may wander before a tap becomes a drag
  Widget& w = *d.view->widget;
  // The drag in the view's own axes, so a turned view scrolls the way its reader sees it.
  Affine m = Canvas::drawn_matrix(*d.view);
  // Only the linear part is inverted, because a difference of two points has no position to undo.
  Vec3 delta = m.linear.inverse() * (p - d.start);
  delta.z = 0;
  // A drag of (6, 8) is 10 long and still a tap; (9, 12) is 15 and starts scrolling. Once moving,
  // it stays a drag even when the finger comes back.
  if (!d.moving && delta.length() < kSlop) return;
  d.moving = true;
  // Content 1000 high in a view of 400 scrolls from 0 to 600; content smaller than the view
  // doesn't scroll. The shift is worked out from where the drag began, so clamping at an edge adds
  // up no error.
  float max_x = std::max(0.0f, w.content_width - w.width), max_y = std::max(0.0f, w.content_height - w.height);
  w.scroll.x = std::clamp(d.start_scroll.x + delta.x, -max_x, 0.0f);
  w.scroll.y = std::clamp(d.start_scroll.y + delta.y, 0.0f, max_y);
}

void WidgetInput::type_into_focus() {
  if (!focused_ || focused_->removed() || !focused_->widget || !focused_->active_in_hierarchy()) {
    focused_ = nullptr;
    return;
  }
  Widget& w = *focused_->widget;
  bool changed = false;
  if (!engine_.input().typed().empty()) {
    // Typed text goes in before backspace is handled, so when both come in one frame the last
    // typed character is the one dropped.
    w.text += engine_.input().typed();
    changed = true;
  }
  if (engine_.input().key_down("backspace") && !w.text.empty()) {
    drop_last_utf8(w.text);
    changed = true;
  }
  if (changed) {
    clip_length(w);
    engine_.fire(w.on_change, w.text);
  }
  if (engine_.input().key_down("return")) {
    // The focus is given up before the handlers run, so they find the field already left.
    w.focused = false;
    focused_ = nullptr;
    engine_.fire(w.on_end, w.text);
  }
}

void WidgetInput::reset() {
  pointer_targets_.clear();
  drags_.clear();
  focused_ = nullptr;
  keys_.reset();
}

// Only compares the pointers and never follows them.
void WidgetInput::forget(const std::unordered_set<const SceneObject*>& gone) {
  std::erase_if(pointer_targets_, [&](const auto& t) { return gone.count(t.second) != 0; });
  std::erase_if(drags_, [&](const auto& d) { return gone.count(d.second.view) != 0; });
  if (gone.count(focused_)) focused_ = nullptr;
}

}  // namespace pv
