/*
 * Turns a screen drag into an aim angle and a throwing strength, keeping no state.
 */
#include "games/ninja/NinjaThrow.h"

namespace pv {

// From start 0, a drag of 36 pixels to the right gives 10 degrees, or -10 for player 2.
float NinjaThrow::aim(float start, const Vec3& from, const Vec3& to, int p) {
  float dx = p == 1 ? from.x - to.x : to.x - from.x;
  return start + dx / pixels_per_degree;
}

float NinjaThrow::strength(const Vec3& from, const Vec3& to, bool rapid) {
  if (rapid) return rapid_strength;
  Vec3 d = to - from;
  return strength_per_pixel * Vec3{d.x, d.y, 0}.length();
}

}  // namespace pv
