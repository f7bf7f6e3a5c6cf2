/*
 * The held, pressed and released queries go through read(), which asks the player's keys, then the
 * buttons of the pad that pad_of() gives them, then that pad's left stick, and stops at the first
 * yes. Each source is judged by itself, so a key going down counts as a press even while the pad
 * holds the same control. Nothing is remembered between calls; edges come from the Input and its
 * pads.
 */
#include "platform/engine/PlayerControls.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace pv {

namespace {

using Keys = std::vector<std::string>;
constexpr int kControls = static_cast<int>(Control::count);
constexpr float kStickPush = 0.5f;  // a stick pushed past half way is a direction

// Per zone, per control (up, down, left, right, fire, item, slots 1 to 5).
const Keys kZones[PlayerControls::zones][kControls] = {
    {{"w"}, {"s"}, {"a"}, {"d"}, {"space", "f"}, {"e"}, {"1"}, {"2"}, {"3"}, {"4"}, {"5"}},
    {{"up"}, {"down"}, {"left"}, {"right"}, {"return", "right ctrl"}, {"right shift"}, {"6"}, {"7"}, {"8"}, {"9"}, {"0"}},
    {{"i"}, {"k"}, {"j"}, {"l"}, {"u"}, {"o"}, {}, {}, {}, {}, {}},
    {{"keypad 8"}, {"keypad 5", "keypad 2"}, {"keypad 4"}, {"keypad 6"}, {"keypad 0"}, {"keypad enter"}, {}, {}, {}, {}, {}}};
const Keys kNone;

}  // namespace

// The clamp keeps every player below players_ inside the rows of kZones: 0 becomes 1, and 9
// becomes 4.
PlayerControls::PlayerControls(const Input& input, int players) : input_(input), players_(std::clamp(players, 1, zones)) {}

const std::vector<std::string>& PlayerControls::keys(int player, Control c) {
  int i = static_cast<int>(c);
  // Control::count and players outside the table get kNone, which is static like the table, so the
  // reference stays good after the call.
  return player >= 0 && player < zones && i >= 0 && i < kControls ? kZones[player][i] : kNone;
}

std::vector<PadButton> PlayerControls::pad_buttons(Control c) {
  switch (c) {
    case Control::up: return {PadButton::up};
    case Control::down: return {PadButton::down};
    case Control::left: return {PadButton::left};
    case Control::right: return {PadButton::right};
    case Control::fire: return {PadButton::a};
    case Control::item: return {PadButton::x, PadButton::y};
    case Control::slot1: return {PadButton::left_shoulder};
    case Control::slot2: return {PadButton::right_shoulder};
    default: return {};
  }
}

int PlayerControls::pad_of(int player) const {
  if (player < 0 || player >= players_) return -1;
  // With 4 players and 2 pads first is 2, so player 2 gets pad 0 and player 3 gets pad 1. With 2
  // players and 3 pads the max makes it 0, and pad 2 plays nobody.
  int first = std::max(0, players_ - input_.pads().count());
  return player >= first ? player - first : -1;
}

bool PlayerControls::stick(int pad, Control c, bool before) const {
  const Pads& pads = input_.pads();
  float x = before ? pads.stick_x_before(pad, PadStick::left) : pads.stick_x(pad, PadStick::left);
  float y = before ? pads.stick_y_before(pad, PadStick::left) : pads.stick_y(pad, PadStick::left);
  // The stronger axis alone counts, so a stick held on a slant is one direction.
  bool across = std::abs(x) >= std::abs(y);
  // At x 0.6 and y 0.7 up alone is true; at 0.6 and 0.6 the tie goes to right. Exactly 0.5 is not
  // yet a push.
  switch (c) {
    case Control::up: return !across && y > kStickPush;
    case Control::down: return !across && y < -kStickPush;
    case Control::left: return across && x < -kStickPush;
    case Control::right: return across && x > kStickPush;
    default: return false;
  }
}

bool PlayerControls::read(int player, Control c, Edge e) const {
  if (player < 0 || player >= players_) return false;  // a zone whose player sits this mode out
  for (const std::string& k : keys(player, c)) {
    bool on = e == Edge::held ? input_.key_held(k) : e == Edge::pressed ? input_.key_down(k) : input_.key_up(k);
    if (on) return true;
  }
  int pad = pad_of(player);
  if (pad < 0) return false;
  const Pads& pads = input_.pads();
  for (PadButton b : pad_buttons(c)) {
    bool on = e == Edge::held ? pads.held(pad, b) : e == Edge::pressed ? pads.pressed(pad, b) : pads.released(pad, b);
    if (on) return true;
  }
  // x going from 0.4 to 0.6 is a press of right; a swing from right to up releases one and presses
  // the other in the same frame.
  bool now = stick(pad, c, false), before = stick(pad, c, true);
  return e == Edge::held ? now : e == Edge::pressed ? now && !before : before && !now;
}

bool PlayerControls::held(int player, Control c) const { return read(player, c, Edge::held); }
bool PlayerControls::pressed(int player, Control c) const { return read(player, c, Edge::pressed); }
bool PlayerControls::released(int player, Control c) const { return read(player, c, Edge::released); }

Control PlayerControls::direction_pressed(int player) const {
  // The order settles two directions pressed in one frame: up wins, then down, then left.
  for (Control c : {Control::up, Control::down, Control::left, Control::right})
    if (pressed(player, c)) return c;
  return Control::count;
}

int PlayerControls::item_slot(int player, int slots, const std::function<bool(int)>& filled) const {
  // The cap keeps the cast within slot1 to slot5. A slot key gives its slot without asking filled,
  // so the slot returned may be an empty one.
  for (int k = 0; k < std::min(slots, PlayerControls::slots); ++k)
    if (pressed(player, static_cast<Control>(static_cast<int>(Control::slot1) + k))) return k;
  if (!pressed(player, Control::item)) return -1;
  for (int k = 0; k < slots; ++k)
    if (filled(k)) return k;
  return -1;
}

}  // namespace pv
