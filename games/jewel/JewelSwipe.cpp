/*
 * The axis with the larger movement decides, a tie counts as vertical, and y grows up the screen.
 */
#include "games/jewel/JewelSwipe.h"

#include <cmath>

namespace pv {

int JewelSwipe::f_direction(float x0, float y0, float x1, float y1) {
  float dx = x0 - x1, dy = y0 - y1;
  if (std::fabs(dx) <= threshold && std::fabs(dy) <= threshold) return 0;
  if (std::fabs(dx) > std::fabs(dy)) return dx > 0 ? -1 : 1;
  return dy > 0 ? -2 : 2;
}

}  // namespace pv
