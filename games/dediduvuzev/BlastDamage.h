#pragma once

namespace pv {

// Life points a blast takes from a tank at distance d in the battlefield plane: nothing at
// the blast's range or beyond, else (range - d) / range * power, rounded to the nearest whole
// number with halves going to the even neighbour (12.5 gives 12, 13.5 gives 14).
class BlastDamage {
public:
  static int points(float power, float range, float distance);
};

}  // namespace pv
