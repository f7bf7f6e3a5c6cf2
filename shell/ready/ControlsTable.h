#pragma once
#include <string>

namespace pv {

struct GameProfile;

// The table of a game's keys for the game-ready screen on a desktop: a line per player of the
// game with that player's keys (PlayerControls) and what the game does with them (the game's
// row), then a line on pads.
class ControlsTable {
public:
  static std::string text(const GameProfile& game, bool korean);
  // A key as printed: "W", "Space", "Enter", "Right Shift", "Num 8".
  static std::string key_label(const std::string& key);
};

}  // namespace pv
