#pragma once
#include <string>

#include "kit/handoff/ResultReason.h"

namespace pv {

// The short line under WIN/LOSE that says why: told from the panel's side ("Out of energy" on
// the loser's, "Opponent out of energy" on the winner's), from the one side in a mission.
class ReasonText {
public:
  static std::string for_panel(ResultReason reason, bool won, bool mission, bool korean);
};

}  // namespace pv
