#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Vec3.h"

namespace pv {

// What stands in for a computer unit's buttons: its direction rolls, the way a computer tank
// bends them towards the nearest player tank, staying inside the arena and its shot choice.
class AiSteering {
public:
  using Draw = std::function<int(int, int)>;
  static constexpr int keep = 5;  // a roll that keeps the present direction
  static constexpr float reach = 10000;

  // The nearest of the player tanks within `reach` of `from` (x and z only), or (0, 0, 0).
  static Vec3 target(const Vec3& from, const std::vector<Vec3>& players);
  // A roll 0..5 corrected so that it never moves away from the target on its own axis.
  static int correct(int roll, const Vec3& target, const Vec3& at);
  // The direction that turns a unit back once it leaves the square of +-1300, else `move`.
  static int stay_inside(const Vec3& at, int move);
  // The bullet type of one computer shot for the mission's bullet value v; 4 is the laser.
  static int shot(int v, const Draw& draw);
};

}  // namespace pv
