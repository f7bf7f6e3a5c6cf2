#pragma once

namespace pv {

// Which way a swipe went, from where the finger went down to where it was lifted, in screen
// pixels: 1 right, -1 left, 2 up the screen, -2 down; 0 for a movement of 15 pixels or less.
class JewelSwipe {
public:
  static constexpr float threshold = 15;
  static constexpr float key_reach = 40;  // the length of a swipe made with a direction key
  static int f_direction(float x0, float y0, float x1, float y1);
};

}  // namespace pv
