#pragma once

#include "platform/engine/Vec3.h"

namespace pv {

// The arithmetic of a throw: a drag on the screen turns the aim by its sideways part and sets
// the strength by its length.
struct NinjaThrow {
  static constexpr float pixels_per_degree = 3.6f;
  static constexpr float strength_per_pixel = 400;
  static constexpr float rapid_strength = 80000;
  static constexpr float least_strength = 10000;  // a throw needs more than this (26 pixels)
  // On keys: the aim turns while left or right is held, and a held fire key charges the throw
  // from nothing to the strength of a 500-pixel drag in 50 frames.
  static constexpr float key_turn_per_frame = 1.5f;
  static constexpr float key_aim_limit = 60;
  static constexpr float key_charge_per_frame = 4000;
  static constexpr float key_most_strength = 200000;

  // The throwing point's turn about y after a drag from `from` to `to`, starting from `start`
  // degrees; player 2 sees the screen from the other side, so the sign turns over.
  static float aim(float start, const Vec3& from, const Vec3& to, int p);
  // The strength of a throw: 400 per pixel of drag, or the rapid fire's.
  static float strength(const Vec3& from, const Vec3& to, bool rapid);
  static bool throws(float strength) { return strength > least_strength; }
  // The aim after one frame of the keys (-1 left, 1 right, as a drag that way would turn it).
  static float key_aim(float aim, int way, int p);
  static float key_strength(int frames_held);
};

}  // namespace pv
