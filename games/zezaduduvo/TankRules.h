#pragma once
#include "platform/engine/Vec3.h"

namespace pv {

// The small fixed rules of tanks, blocks and drops.
class TankRules {
public:
  static constexpr float max_energy = 10;
  static constexpr float block_energy = 6;

  // Heading in degrees (0 faces +z, 90 faces +x) for a direction 1 up, 2 down, 3 right,
  // 4 left: players 2 and 4 (p 1 and 3) sit on the far side, so every direction is reversed.
  static float heading(int in_move, int p);
  static float clamp_energy(float e) { return e < 0 ? 0 : e > max_energy ? max_energy : e; }
  // The energy bar's colour, red when empty, green when full.
  static Color energy_colour(float e) { return {1 - e / 10, e / 10, 0.5f, 1}; }
  // A block's colour for its energy: yellow when whole, redder as it breaks.
  static Color block_colour(float e) { return {2 - e / 6, e / 6, 0.5f, 1}; }
  // The pickup a destroyed block drops for a roll of 0..17.
  static int block_drop(int r);
  // The pickup an exploding computer unit drops for a roll of 3..7.
  static int unit_drop(int a) { return a == 3 ? 1 : a; }
  // Points for destroying a computer unit with these values (25 for a ladybug's defaults).
  static int unit_points(int gun_speed, float power, float bullet_speed, float tank_speed);
};

}  // namespace pv
