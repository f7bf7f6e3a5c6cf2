#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// A block of the arena: it stops tanks, takes damage from bullets, shows its damage by colour
// and, once destroyed, may drop a pickup. Kind 1 always drops, kind 0 one time in twenty,
// other kinds never; the kind is the smallest number in the block's name.
class c_game_zezaduduvo_cube : public Behaviour {
public:
  c_game_zezaduduvo_cube();
  void start() override;

  void f_energy(float power);
  void f_item();
  void f_makeitem();
  bool destroyed() const { return destroyed_; }

  int type = 0;
  float energy = 6;

private:
  bool destroyed_ = false;
};

}  // namespace pv
