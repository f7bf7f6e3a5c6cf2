#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// Fades its object out once it has moved more than 50 units above or below where it started,
// then destroys it. The fading never stops once begun. It fades the object's material.
class c_disappear : public Behaviour {
public:
  c_disappear();
  void start() override;
  void update() override;

  float fl_y = 0;
  bool bo_dis = false;
};

}  // namespace pv
