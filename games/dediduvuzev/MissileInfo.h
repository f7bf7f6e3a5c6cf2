#pragma once
#include <string>

namespace pv {

// What each missile kind does, as the slots and the loaded-missile image tell the player.
// Kinds outside -1..7 have no text.
class MissileInfo {
public:
  static std::string text(int kind, bool korean);
};

}  // namespace pv
