/*
 * Ages the object's particle emitter by one frame's time per update and destroys the object once
 * the lifetime is reached or when it has no emitter.
 */
#include "platform/render/c_particle_burst.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace pv {

void c_particle_burst::start() {
  if (object().particles) object().particles->age = 0;
}

void c_particle_burst::update() {
  auto& emitter = object().particles;
  if (!emitter) {
    log_line("c_particle_burst on " + object().name + ": no particles to show; removed");
    engine().destroy(&object());
    return;
  }
  // The max keeps a frame rate of 0 from dividing by zero.
  emitter->age += 1.0f / static_cast<float>(std::max(1, engine().frame_rate()));
  if (emitter->age >= emitter->lifetime) engine().destroy(&object());
}

}  // namespace pv
