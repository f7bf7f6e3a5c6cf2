/*
 * Scales power by closeness, then rounds by hand to settle exact halves.
 */
#include "games/dediduvuzev/BlastDamage.h"

#include <cmath>

namespace pv {

int BlastDamage::points(float power, float range, float distance) {
  if (range <= 0 || range - distance <= 0) return 0;
  double raw = static_cast<double>(range - distance) / range * power;
  double down = std::floor(raw);
  double frac = raw - down;
  if (frac > 0.5) return static_cast<int>(down) + 1;
  if (frac < 0.5) return static_cast<int>(down);
  // Power 25 at half the range gives 12.5; 12 is even, so it stays.
  return static_cast<int>(down) + (static_cast<long long>(down) % 2 != 0 ? 1 : 0);
}

}  // namespace pv
