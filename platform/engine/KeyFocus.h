#pragma once
#include <unordered_set>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerControls.h"

namespace pv {

class Engine;
class SceneObject;

// The buttons worked with keys and pads: a player's directions move a visible focus to the
// nearest shown button that way, their fire key (Enter for player 2, Space for player 1)
// presses it; Escape stays the back key. The focus shows (a tint over the button in the
// player's colour) once a key moved it, so a phone never sees it. Buttons under a dialog's
// backdrop are passed over. A screen may give each player a part of it (the shop's panels):
// that player's focus then stays in their part and the buttons of no part. On a screen whose
// game reads the players' keys itself, the focus waits for a dialog to cover the game (the
// back dialog, the continue dialog).
class KeyFocus {
public:
  static constexpr int players = 2;

  explicit KeyFocus(Engine& engine) : engine_(engine) {}
  // Once a frame after the pointers, unless an input field takes the typing.
  void step();
  // The button a player's focus is on (null while none is shown).
  SceneObject* focused(int player) const;
  // This player's focus stays under `part` (null: the whole screen).
  void set_part(int player, SceneObject* part);
  // A game reads the keys itself while it is played.
  void set_game_keys(bool on) { game_keys_ = on; }
  // A keyboard of the screen's own takes the typing: the focus hides and waits (letters are
  // players' directions too).
  void set_typing(bool on) { typing_ = on; }
  // Forgets everything (the screen unloads).
  void reset();

private:
  bool candidate(SceneObject& o, int player) const;
  bool covered(SceneObject& o) const;
  bool dialog_shown() const;
  SceneObject* neighbour(SceneObject* from, Control way, int player) const;
  void move(int slot, SceneObject* to, int player);

  Engine& engine_;
  ObjectRef focus_[players], marker_[players], part_[players];
  bool game_keys_ = false;
  bool typing_ = false;
};

}  // namespace pv
