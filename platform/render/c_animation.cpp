#include "platform/render/c_animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/AnimationLook.h"

namespace pv {

void c_animation::update() {
  auto& animator = object().animator;
  if (!animator || !animator->playing) return;
  animator->time += animator->speed / static_cast<float>(std::max(1, engine().frame_rate()));
  // A one-shot stops when it is over, so the still screen costs nothing again.
  float length = AnimationLook::length(animator->animation);
  if (length > 0 && animator->time >= length) animator->playing = false;
  // Every named animation repeats within a few seconds; keep the time small and exact.
  if (std::fabs(animator->time) > 3600) animator->time = std::fmod(animator->time, 60.0f);
}

bool c_animation::wants_frames() const {
  const auto& animator = object().animator;
  return animator && animator->playing;
}

}  // namespace pv
