#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

// Everything that flies at the player: plain and spinning enemies, ducks to spare, heart
// letters, bursting enemies, bombs, apples and bananas (`type`, below). It lives 250 frames,
// or 10 once beaten; passing the player (z < 0) hurts or, for the "my_1" kinds, helps.
class c_enermy : public Behaviour {
public:
  enum Kind { spinning = 1, duck = 2, heart_letter = 3, bursting = 4, bomb = 5, fruit = 6 };

  c_enermy();
  void start() override;
  void update() override;

  int type = 0;
  int no = 0;
  int showtime = 250;
  int p = 0;
  int energy = 1;
  int score = 0;
  int gametype = 0;
  bool bo_pos0 = false;
  SceneObject* g_enermy_energy = nullptr;
  SceneObject* tm_energy = nullptr;

  static constexpr float burst_z = 200;
  static constexpr float bomb_z = 40;
  static constexpr float bomb_reach = 300;
  static constexpr int beaten_frames = 10;

  // A shuriken of `power` hits; `dagger` is the shuriken.
  void f_energy(int power, SceneObject* dagger);
  void f_destroy();
  bool beaten() const { return beaten_; }

private:
  void f_hit();
  void f_hit_etc();
  void f_player_energy(int en);
  void f_player_energy2(float loss);
  void f_score(int n);
  void f_seperate_dagger();
  void f_boom();
  void f_look(SceneObject& look);
  SceneObject* look() const;

  bool beaten_ = false;
  bool gone_ = false;
  float roll_ = 0;
};

}  // namespace pv
