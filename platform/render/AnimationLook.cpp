#include "platform/render/AnimationLook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"
#include "platform/render/LookPainter.h"

namespace pv {

// At speed 1: a pulse and a blink per second, a hue cycle every three seconds, half a turn
// per second, a tenth of a texture width per second.
namespace {

constexpr float kPop = 0.3f;
constexpr float kShake = 0.4f;

float width_of(const SceneObject& o) { return o.shape ? o.shape->size.x : 1.0f; }

}  // namespace

float AnimationLook::length(const std::string& name) {
  if (name == "pop") return kPop;
  if (name == "shake") return kShake;
  return 0;
}

AnimationLook AnimationLook::of(const Animator& a) {
  AnimationLook look;
  if (!a.playing) return look;
  float t = a.time;
  if (a.animation == "pulse") look.scale = 1 + 0.08f * std::sin(2 * std::numbers::pi_v<float> * t);
  else if (a.animation == "blink") look.alpha = t - std::floor(t) < 0.5f ? 1.0f : 0.0f;
  else if (a.animation == "color_loop") look.tint = hsv(t * 120.0f, 0.55f, 1.0f);
  else if (a.animation == "spin") look.spin_deg = std::fmod(t * 180.0f, 360.0f);
  else if (a.animation == "scroll") look.scroll_u = (t * 0.1f) - std::floor(t * 0.1f);
  // A flier's: a slow bob at rest, a tilt up that settles after a jump, a roll onto its back.
  else if (a.animation == "idle") look.spin_deg = 4 * std::sin(2 * std::numbers::pi_v<float> * t);
  else if (a.animation == "jump") look.spin_deg = 24 * std::max(0.0f, 1 - t / 0.5f);
  else if (a.animation == "die") look.spin_deg = std::min(t * 360.0f, 180.0f);
  // One-shots of the board games: a swap that stands pops, one that is refused shakes "no".
  else if (a.animation == "pop" && t < kPop) look.scale = 1 + 0.3f * std::sin(std::numbers::pi_v<float> * t / kPop);
  else if (a.animation == "shake" && t < kShake)
    look.shift_x = 0.14f * std::sin(2 * std::numbers::pi_v<float> * 4 * t / kShake) * (1 - t / kShake);
  return look;
}

AnimationLook AnimationLook::of(const SceneObject& o) { return o.animator ? of(*o.animator) : AnimationLook{}; }

Affine AnimationLook::local_matrix(const SceneObject& o) const {
  Mat3 turn = Mat3::from_euler(o.rotation);
  Vec3 at = shift_x == 0 ? o.position : o.position + turn * Vec3{shift_x * o.scale.x * width_of(o), 0, 0};
  return {turn * Mat3::rotation_z(spin_deg) * Mat3::scale(o.scale * scale), at};
}

}  // namespace pv
