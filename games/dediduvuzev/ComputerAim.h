#pragma once

namespace pv {

// The computer's sums for one shot. Its barrel aims at an angle that grows with its distance
// from the middle of the field; its power starts from 0.5 each turn and is corrected once for
// the wind, for how far player 1 has moved since the start, and by a small random amount.
class ComputerAim {
public:
  static constexpr float start_power = 0.5f;
  static constexpr float turn_step = 0.5f;      // degrees per frame
  static constexpr float angle_close = 0.3f;    // the barrel is on target strictly within this
  static constexpr float power_close = 0.005f;  // the bar is on target strictly within this

  // Target of the turret's local angle about z; a tilt above 300 degrees counts as tilt - 360.
  static float target_angle(float own_z, float tilt_x);
  // The corrected target power, held within the power bar's range (0..1) so the charging
  // always meets it. `noise` is a whole number drawn from -10 to 19.
  static float target_power(float power, float wind, float distance_now, float distance_start, int noise);
  static bool on_target(float value, float target, float within) {
    float d = value - target;
    return d < within && d > -within;
  }
};

}  // namespace pv
