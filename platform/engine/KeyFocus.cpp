#include "platform/engine/KeyFocus.h"

#include <cmath>
#include <limits>

#include "platform/engine/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr float kMarkerMargin = 12;   // the tint reaches this far past the button
constexpr float kSideWeight = 2;      // a button off to the side counts as this much farther
const Color kTint[KeyFocus::players] = {{1, 0.55f, 0.1f, 0.4f}, {0.2f, 0.8f, 1, 0.4f}};

bool is_button(const SceneObject& o) {
  return o.widget && (o.widget->kind == WidgetKind::button || o.widget->kind == WidgetKind::toggle);
}

bool under(const SceneObject& o, const SceneObject* part) {
  for (const SceneObject* a = &o; a; a = a->parent())
    if (a == part) return true;
  return false;
}

Vec3 centre(const SceneObject& o) { return Canvas::drawn_matrix(o).apply(o.widget->centre_offset()); }

}  // namespace

bool KeyFocus::covered(SceneObject& o) const {
  Vec3 c = centre(o);
  Canvas canvas(engine_.input().screen_width(), engine_.input().screen_height());
  Vec3 px = canvas.to_screen(c);
  SceneObject* top = engine_.widgets().widget_at(px.x, px.y);
  return top && !under(*top, &o);
}

bool KeyFocus::candidate(SceneObject& o, int player) const {
  if (!is_button(o) || o.removed() || !o.widget->interactable || !o.active_in_hierarchy()) return false;
  const SceneObject* mine = part_[player].get();
  if (mine && !under(o, mine)) {
    for (int q = 0; q < players; ++q)
      if (const SceneObject* other = part_[q].get(); other && under(o, other)) return false;
  }
  return !covered(o);
}

bool KeyFocus::dialog_shown() const {
  // A shown widget that catches taps over the whole canvas is a dialog's backdrop.
  bool shown = false;
  engine_.screen().each([&](SceneObject& o) {
    if (shown || !o.widget || !o.widget->raycast || !o.active_in_hierarchy()) return;
    Affine m = Canvas::drawn_matrix(o);
    Vec3 lo = m.apply(o.widget->centre_offset() - Vec3{o.widget->width / 2, o.widget->height / 2, 0});
    Vec3 hi = m.apply(o.widget->centre_offset() + Vec3{o.widget->width / 2, o.widget->height / 2, 0});
    shown = std::min(lo.x, hi.x) <= 1 && std::min(lo.y, hi.y) <= 1 && std::max(lo.x, hi.x) >= Canvas::kWidth - 1 &&
            std::max(lo.y, hi.y) >= Canvas::kHeight - 1;
  });
  return shown;
}

SceneObject* KeyFocus::neighbour(SceneObject* from, Control way, int player) const {
  Vec3 at = from ? centre(*from) : Vec3{Canvas::kWidth / 2, Canvas::kHeight, 0};
  Vec3 dir = way == Control::up ? Vec3{0, 1, 0} : way == Control::down ? Vec3{0, -1, 0}
           : way == Control::left ? Vec3{-1, 0, 0} : Vec3{1, 0, 0};
  // The nearest button that way within a cone, else, going up or down, anywhere on that side
  // (a row of small buttons above one wide button still leads down to it).
  SceneObject* best[2] = {nullptr, nullptr};
  float best_score[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  engine_.screen().each([&](SceneObject& o) {
    if (&o == from || !candidate(o, player)) return;
    Vec3 d = centre(o) - at;
    float along = d.x * dir.x + d.y * dir.y, side = std::abs(d.x * dir.y - d.y * dir.x);
    // With no focus yet, the first press shows the button nearest the top of the screen.
    float score = from ? along + kSideWeight * side : d.length();
    if (from && along < 1) return;  // not that way
    int wide = from && side > 2 * along ? 1 : 0;
    if (wide && (way == Control::left || way == Control::right)) return;
    if (score < best_score[wide]) best[wide] = &o, best_score[wide] = score;
  });
  return best[0] ? best[0] : best[1];
}

void KeyFocus::move(int slot, SceneObject* to, int player) {
  if (SceneObject* old = marker_[slot].get()) engine_.destroy(old);
  marker_[slot] = nullptr;
  focus_[slot] = to;
  if (!to) return;
  SceneObject* m = engine_.create("key_focus" + std::to_string(player + 1), to);
  m->widget = std::make_unique<Widget>();
  Widget& w = *m->widget;
  w.kind = WidgetKind::image;
  w.width = to->widget->width + kMarkerMargin;
  w.height = to->widget->height + kMarkerMargin;
  w.pivot_x = to->widget->pivot_x;
  w.pivot_y = to->widget->pivot_y;
  w.color = kTint[player];
  w.raycast = false;
  w.interactable = false;
  marker_[slot] = m;
}

void KeyFocus::step() {
  if (typing_) {
    for (int slot = 0; slot < players; ++slot)
      if (focus_[slot]) move(slot, nullptr, slot);
    return;
  }
  PlayerControls controls(engine_.input(), players);
  bool asked = false;
  for (int p = 0; p < players; ++p)
    asked = asked || controls.direction_pressed(p) != Control::count || controls.pressed(p, Control::fire);
  // While a game plays, the screen is only looked over for a dialog when a key asks for it.
  if (game_keys_ && !asked && !focus_[0] && !focus_[1]) return;
  if (game_keys_ && !dialog_shown()) {
    // Back in the game: a dialog shown again starts from its top, not from the last answer.
    for (int slot = 0; slot < players; ++slot)
      if (focus_[slot]) move(slot, nullptr, slot);
    return;
  }
  bool parted = part_[0] || part_[1];
  for (int p = 0; p < players; ++p) {
    int slot = parted ? p : 0;
    SceneObject* now = focus_[slot].get();
    if (now && !candidate(*now, p)) now = nullptr;
    Control way = controls.direction_pressed(p);
    bool fire = controls.pressed(p, Control::fire);
    if (way != Control::count || (fire && !now)) {
      SceneObject* next = neighbour(now, way == Control::count ? Control::down : way, p);
      if (!now || next) move(slot, next ? next : now, p);
      continue;
    }
    if (!now && focus_[slot]) move(slot, nullptr, p);  // its button went away or was covered
    if (fire && now) engine_.widgets().press(*now);
  }
}

SceneObject* KeyFocus::focused(int player) const {
  bool parted = part_[0] || part_[1];
  return focus_[parted ? player : 0].get();
}

void KeyFocus::set_part(int player, SceneObject* part) {
  if (player >= 0 && player < players) part_[player] = part;
}

void KeyFocus::reset() {
  for (int p = 0; p < players; ++p) focus_[p] = marker_[p] = part_[p] = nullptr;
  game_keys_ = false;
  typing_ = false;
}

}  // namespace pv
