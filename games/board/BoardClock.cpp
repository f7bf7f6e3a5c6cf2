/*
 * Turns two countdowns into one frame's gauge loss: slowtime 2 alone gives base/4, then base.
 */
#include "games/board/BoardClock.h"

namespace pv {

float BoardClock::step(float base, int& slowtime, int& stoptime) {
  float s = 0;
  if (slowtime >= 1) {
    s = base / 4;
    --slowtime;
  }
  if (stoptime > 0) --stoptime;
  if (slowtime == 0 && stoptime == 0) s = base;
  return s;
}

}  // namespace pv
