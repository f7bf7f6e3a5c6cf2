#pragma once
#include <string>

namespace pv {

struct GameProfile;

// The short line under WIN/LOSE that says why: told from the panel's side ("Out of energy" on
// the loser's, "Opponent out of energy" on the winner's), from the one side in a mission. The
// reason is looked up among the game's own (its row) and the shared ones.
class ReasonText {
public:
  static std::string for_panel(const GameProfile* game, const std::string& reason, bool won, bool mission, bool korean);
};

}  // namespace pv
