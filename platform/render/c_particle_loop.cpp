/*
 * Ages the object's emitter by one frame's time per update and sets it back to 0 at its lifetime.
 */
#include "platform/render/c_particle_loop.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace pv {

void c_particle_loop::update() {
  auto& emitter = object().particles;
  if (!emitter) return;
  emitter->age += 1.0f / static_cast<float>(std::max(1, engine().frame_rate()));
  if (emitter->age >= emitter->lifetime) emitter->age = 0;
}

}  // namespace pv
