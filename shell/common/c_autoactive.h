#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// Makes its object active as soon as it is created, even inside a hidden template.
class c_autoactive : public Behaviour {
public:
  void awake() override;
};

}  // namespace pv
