#pragma once

namespace pv {

// The charge of a shot, 0 to 1, as the fire button fills it: it moves by a step each frame
// and turns round once it reaches 1 or falls below 0, so a held button makes it bounce.
struct PowerBar {
  static constexpr float start_step = 0.005f;
  float value = 0;
  float step = start_step;  // fl_power_add: its sign is the direction of travel

  void empty() { value = 0; step = start_step; }
  void move() {
    value += step;
    if (value >= 1 || value < 0) step = -step;
  }
  // The launch strength: the bar's value, held within 0..1 (a bar that has just bounced
  // stands one step outside).
  float strength() const { return value < 0 ? 0 : value > 1 ? 1 : value; }
};

}  // namespace pv
