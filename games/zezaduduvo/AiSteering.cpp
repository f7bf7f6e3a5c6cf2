/*
 * Turns dice rolls into the moves and shots of computer units, using plain positions and numbers
 * without keeping any state. Direction codes are 1 for +z, 2 for -z, 3 for +x and 4 for -x.
 */
#include "games/zezaduduvo/AiSteering.h"

#include <cmath>

namespace pv {

Vec3 AiSteering::target(const Vec3& from, const std::vector<Vec3>& players) {
  Vec3 best;
  float nearest = reach;
  for (const Vec3& p : players) {
    float dx = p.x - from.x, dz = p.z - from.z;
    float d = std::sqrt(dx * dx + dz * dz);
    if (d < nearest) {
      nearest = d;
      best = p;
    }
  }
  return best;
}

int AiSteering::correct(int roll, const Vec3& target, const Vec3& at) {
  // With the target at z 500 and the unit at z 100, a roll of 2 becomes 1.
  if (roll == 2 && target.z > at.z) return 1;
  if (roll == 1 && target.z < at.z) return 2;
  if (roll == 4 && target.x > at.x) return 3;
  if (roll == 3 && target.x < at.x) return 4;
  return roll;
}

int AiSteering::stay_inside(const Vec3& at, int move) {
  // Past a corner the x side is corrected first.
  if (at.x < -1300) return 3;
  if (at.x > 1300) return 4;
  if (at.z < -1300) return 1;
  if (at.z > 1300) return 2;
  return move;
}

int AiSteering::shot(int v, const Draw& draw) {
  switch (v) {
    case -1: return draw(0, 4) == 0 ? draw(1, 3) : 0;
    case 7: return draw(0, 5) == 0 ? 4 : 0;
    case 1:
    case 2:
    case 3: return draw(0, 4) == 0 ? v : 0;
    default: return 0;
  }
}

}  // namespace pv
