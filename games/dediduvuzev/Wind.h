#pragma once
#include <functional>

namespace pv {

// The wind of a turn: a whole number w from -100 to 99, drawn anew every turn. The indicators
// show w / 100 as their x scale; a missile drifts by w / 100 * 3.5 world units along z each
// frame.
class Wind {
public:
  using Draw = std::function<int(int, int)>;  // a whole number from a to b, both included
  static constexpr int lowest = -100, highest = 99;
  static constexpr float top_speed = 3.5f;

  static int draw(const Draw& draw) { return draw(lowest, highest); }
  static float indicator(int w) { return static_cast<float>(w) / 100.0f; }
  static float speed(int w) { return static_cast<float>(w) / 100.0f * top_speed; }
};

}  // namespace pv
