#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// A lasting effect ("..._loop" templates): its emitter's burst starts over every lifetime,
// and the object stays until the logic removes it.
class c_particle_loop : public Behaviour {
public:
  void update() override;
};

}  // namespace pv
