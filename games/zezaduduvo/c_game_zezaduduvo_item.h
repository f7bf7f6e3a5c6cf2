#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class c_game_zezaduduvo;

// A pickup of kind 0..7 lying in the arena: the first tank or computer unit to touch it takes
// its effect (energy, speed, shield, bullet push, power, fire rate); a player's pick scores.
class c_game_zezaduduvo_item : public Behaviour {
public:
  c_game_zezaduduvo_item();
  void start() override;
  void on_trigger(SceneObject& other) override { f_coll(other); }

  void f_coll(SceneObject& other);
  void f_score(int g);
  // The effect of kind `type` on a tank; the points it is worth to a player.
  static int f_apply(int type, c_game_zezaduduvo& tank);

  int type = 0;
  int p = 0;
};

}  // namespace pv
