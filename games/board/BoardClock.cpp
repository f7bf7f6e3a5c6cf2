/*
 * Works out a gauge's loss and flashing from the caller's values alone, keeping no state.
 */
#include "games/board/BoardClock.h"

#include <algorithm>

namespace pv {

float BoardClock::step(float base, int& slowtime, int& stoptime) {
  float s = 0;
  if (slowtime >= 1) {
    s = base / 4;
    --slowtime;
  }
  if (stoptime > 0) --stoptime;
  // Tested after the countdown, so a slowtime of 1 ends here at the full base.
  if (slowtime == 0 && stoptime == 0) s = base;
  return s;
}

bool BoardClock::flash_lit(float gauge, float base, int frame_rate) {
  if (gauge <= 0 || base <= 0 || frame_rate <= 0) return false;
  float frames_left = gauge / base;
  if (frames_left > flash_seconds * frame_rate) return false;
  int period = std::max(1, frame_rate / 3);
  // At 60 frames a second, 299 frames left give 14, lit; 279 give 13, dark.
  return static_cast<int>(frames_left) / period % 2 == 0;
}

}  // namespace pv
