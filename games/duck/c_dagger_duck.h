#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// The duck's shot. It flies until it is 500 units from where it started and breaks into the
// first block it touches: a normal shot takes its power off the block's energy, a bomb (type 1)
// breaks every block on the screen, each paying its own player. Pickups are not hit.
class c_dagger_duck : public Behaviour {
public:
  static constexpr float reach = 500;
  static constexpr int bomb = 1;

  c_dagger_duck();
  void start() override;
  void update() override;
  void on_trigger(SceneObject& other) override;

  int p = 0;
  float xx = 0;
  // The damage. A template's own value is its strength: the shooter multiplies it by its
  // bullet power, so "prefab/duck/dagger1" (the power bullet) hits harder by its data alone.
  float fl_power = 1;
  int type = 0;

private:
  void f_bomb(SceneObject& at);
  bool spent_ = false;
};

}  // namespace pv
