/*
 * Computes the computer's barrel angle and shot power from plain numbers, keeping no state.
 */
#include "games/dediduvuzev/ComputerAim.h"

#include <algorithm>

#include "games/dediduvuzev/Wind.h"

namespace pv {

float ComputerAim::target_angle(float own_z, float tilt_x) {
  float tilt = tilt_x > 300 ? tilt_x - 360 : tilt_x;
  // At own_z 1141, a tilt of 350 counts as -10 and gives 226.
  return (1141 - own_z) * -0.028f + 216 - tilt;
}

float ComputerAim::target_power(float power, float wind, float distance_now, float distance_start, int noise) {
  power += wind / Wind::top_speed * 0.1f;
  power += (distance_now - distance_start) * 0.0002f;
  power += static_cast<float>(noise) * 0.00001f;
  return std::clamp(power, 0.0f, 1.0f);
}

}  // namespace pv
