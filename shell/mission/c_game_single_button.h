#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// A stage button of the mission screen, named "b_" + its stage number.
class c_game_single_button : public Behaviour {
public:
  c_game_single_button();
  // Opens the stage's popup on the controller of "Main Camera".
  void f_press();
};

}  // namespace pv
