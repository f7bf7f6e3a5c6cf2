#pragma once

namespace pv {

// One frame of a board's time gauge: how much it loses, given the frames of slowed and of
// stopped time left (both counted down here). Slowed time runs at a quarter of the base speed
// and stopped time not at all; slowing wins while both run, and the last frame of either
// counts at full speed.
class BoardClock {
public:
  static float step(float base, int& slowtime, int& stoptime);
};

}  // namespace pv
