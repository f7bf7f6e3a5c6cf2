#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// Destroys its object once it has lived more than `max` frames.
class c_autodestroy : public Behaviour {
public:
  c_autodestroy();
  void update() override;

  int max = 50;
  int n = 0;
};

}  // namespace pv
