/*
 * Computes aim and strength of a throw from its arguments and the class constants, keeping no
 * state.
 */
#include "games/ninja/NinjaThrow.h"

#include <algorithm>

namespace pv {

float NinjaThrow::aim(float start, const Vec3& from, const Vec3& to, int p) {
  // Dragging 36 pixels to the right adds 10 degrees for p 0 and takes 10 away for p 1.
  float dx = p == 1 ? from.x - to.x : to.x - from.x;
  return start + dx / pixels_per_degree;
}

float NinjaThrow::strength(const Vec3& from, const Vec3& to, bool rapid) {
  if (rapid) return rapid_strength;
  Vec3 d = to - from;
  // Depth is dropped, so only the distance on the screen counts.
  return strength_per_pixel * Vec3{d.x, d.y, 0}.length();
}

float NinjaThrow::key_aim(float aim, int way, int p) {
  float turned = aim + (p == 1 ? -way : way) * key_turn_per_frame;
  return std::clamp(turned, -key_aim_limit, key_aim_limit);
}

float NinjaThrow::key_strength(int frames_held) {
  return std::min(key_most_strength, key_charge_per_frame * static_cast<float>(frames_held));
}

}  // namespace pv
