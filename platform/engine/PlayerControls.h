#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Pads.h"

namespace pv {

class Input;

// What a player does, whatever they do it with: the four directions, the fire button (also
// the one that selects and, held, charges), the item button (the next bought item) and the
// item slots 1 to 5.
enum class Control { up, down, left, right, fire, item, slot1, slot2, slot3, slot4, slot5, count };

// Each player's zone of one keyboard, and the game controllers, read as that player's
// controls. Player 1 (index 0) on W A S D, player 2 on the arrows, player 3 on I J K L, player 4
// on the number pad (docs/controls.md has the table). Pads play the last players of the
// mode: with n pads plugged in, pad k plays player max(0, players - n) + k, so one pad in a
// two-player game is player 2 and two pads in the four-player battle are players 3 and 4. A
// player with a pad keeps their keys as well.
class PlayerControls {
public:
  static constexpr int zones = 4;
  static constexpr int slots = 5;

  // `players`: how many play this mode (1 to 4).
  PlayerControls(const Input& input, int players);

  bool held(int player, Control c) const;
  bool pressed(int player, Control c) const;
  bool released(int player, Control c) const;
  // The first direction pressed this frame (Control::up … Control::right), else Control::count.
  Control direction_pressed(int player) const;
  // The item slot the player asks for this frame, or -1: slot key k is slot k - 1, the item
  // key the first of `slots` that is `filled`.
  int item_slot(int player, int slots, const std::function<bool(int)>& filled) const;
  // The place of the pad that plays this player, or -1.
  int pad_of(int player) const;

  // The keys of a player's zone for a control (empty for none), and the pad buttons for it.
  static const std::vector<std::string>& keys(int player, Control c);
  static std::vector<PadButton> pad_buttons(Control c);

private:
  enum class Edge { held, pressed, released };
  bool read(int player, Control c, Edge e) const;
  bool stick(int pad, Control c, bool before) const;

  const Input& input_;
  int players_;
};

}  // namespace pv
