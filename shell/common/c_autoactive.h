#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// Makes its object active when it starts.
class c_autoactive : public Behaviour {
public:
  void start() override;
};

}  // namespace pv
