#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// One burst of its object's particle emitter: the emitter ages by one frame per frame and the
// object removes itself once the lifetime has passed. The renderer draws the particles.
class c_particle_burst : public Behaviour {
public:
  void start() override;
  void update() override;
};

}  // namespace pv
