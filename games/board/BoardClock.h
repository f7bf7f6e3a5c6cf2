#pragma once

namespace pv {

// One frame of a board's time gauge: how much it loses, given the frames of slowed and of
// stopped time left (both counted down here). Slowed time runs at a quarter of the base speed
// and stopped time not at all; slowing wins while both run, and the last frame of either
// counts at full speed.
class BoardClock {
public:
  static float step(float base, int& slowtime, int& stoptime);
  // In the last five seconds at the base speed the clock flashes: true on the lit half of
  // each flash (a third of a second lit, a third dark); never once the time is up.
  static bool flash_lit(float gauge, float base, int frame_rate);

  static constexpr float flash_seconds = 5;
};

}  // namespace pv
