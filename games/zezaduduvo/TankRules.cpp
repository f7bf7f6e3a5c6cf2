/*
 * Holds the number tables for headings, drops and points, as pure functions of their arguments.
 */
#include "games/zezaduduvo/TankRules.h"

namespace pv {

float TankRules::heading(int in_move, int p) {
  float turn = static_cast<float>(p) * 180;
  switch (in_move) {
    case 1: return turn;
    case 2: return 180 - turn;
    case 3: return 90 - turn;
    case 4: return turn - 90;
    default: return 0;
  }
}

int TankRules::block_drop(int r) {
  if (r <= 3 || r == 16) return 0;
  if (r <= 6) return 1;
  if (r <= 9) return 2;
  if (r <= 11) return 3;
  if (r <= 13) return 4;
  if (r == 14) return 5;
  if (r == 15) return 6;
  return 7;
}

int TankRules::unit_points(int gun_speed, float power, float bullet_speed, float tank_speed) {
  // Each term is cut to a whole number separately: gun speed 10, power 0.5, bullet speed 2900 and
  // tank speed 2 give 10 + 5 + 2 + 20 = 37.
  return 20 - gun_speed + static_cast<int>(power * 10) + static_cast<int>(bullet_speed / 1000) +
         static_cast<int>(tank_speed * 10);
}

}  // namespace pv
