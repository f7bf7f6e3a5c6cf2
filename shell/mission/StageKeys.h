#pragma once
#include <string>

namespace pv {

// What the mission screen's controller lends the ranking screen, which keeps one on its own
// object to set up the day's stage: writing a stage's keys, as a press on the stage would.
class StageKeys {
public:
  virtual ~StageKeys() = default;
  // Writes stage `sel`'s parameters and texts for `game`; the caller writes GAME +
  // "_single_stage" itself after.
  virtual void f_mission(int sel, const std::string& game) = 0;
};

}  // namespace pv
