#include "platform/render/AnimationLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"
#include "platform/render/LookPainter.h"

namespace pv {

// At speed 1: a pulse and a blink per second, a hue cycle every three seconds, half a turn
// per second, a tenth of a texture width per second.
AnimationLook AnimationLook::of(const Animator& a) {
  AnimationLook look;
  if (!a.playing) return look;
  float t = a.time;
  if (a.animation == "pulse") look.scale = 1 + 0.08f * std::sin(2 * std::numbers::pi_v<float> * t);
  else if (a.animation == "blink") look.alpha = t - std::floor(t) < 0.5f ? 1.0f : 0.0f;
  else if (a.animation == "color_loop") look.tint = hsv(t * 120.0f, 0.55f, 1.0f);
  else if (a.animation == "spin") look.spin_deg = std::fmod(t * 180.0f, 360.0f);
  else if (a.animation == "scroll") look.scroll_u = (t * 0.1f) - std::floor(t * 0.1f);
  // The duck's: a slow bob at rest, a tilt up that settles after a jump, a roll onto its back.
  else if (a.animation == "idle") look.spin_deg = 4 * std::sin(2 * std::numbers::pi_v<float> * t);
  else if (a.animation == "jump") look.spin_deg = 24 * std::max(0.0f, 1 - t / 0.5f);
  else if (a.animation == "die") look.spin_deg = std::min(t * 360.0f, 180.0f);
  return look;
}

AnimationLook AnimationLook::of(const SceneObject& o) { return o.animator ? of(*o.animator) : AnimationLook{}; }

Affine AnimationLook::local_matrix(const SceneObject& o) const {
  return {Mat3::from_euler(o.rotation) * Mat3::rotation_z(spin_deg) * Mat3::scale(o.scale * scale), o.position};
}

}  // namespace pv
