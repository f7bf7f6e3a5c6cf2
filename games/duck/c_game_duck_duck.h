#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class c_game_duck;
class c_game_duck_main;

// The duck body "duck_"+p, a rigid body kept between the ground and the sky. Resting on the
// ground costs energy: 0.001 a frame, paid in hundredths (one every ten frames on the ground),
// so a full bar lasts 1000 frames there while the energy stays in whole hundredths.
class c_game_duck_duck : public Behaviour {
public:
  static constexpr float ground = -140;
  static constexpr float sky = 600;
  static constexpr int frames_per_hundredth = 10;

  c_game_duck_duck();
  void start() override;
  void update() override;

  int p = 0;
  c_game_duck* cd = nullptr;
  c_game_duck_main* cm = nullptr;

private:
  void hold(float y, bool below);
  int grounded_ = 0;
};

}  // namespace pv
