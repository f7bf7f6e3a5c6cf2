#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// The launch screen: resets the per-launch account state and opens the main menu.
class c_main_start : public Behaviour {
public:
  void start() override;
};

}  // namespace pv
