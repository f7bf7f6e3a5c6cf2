#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FramesPassedOver.h"
#include "platform/engine/Vec3.h"

namespace pv {

// A disrupter sent onto a card board (both Ru-Dide-Daze and Zeriv Ivavavur): it covers a card
// until it has been hit twelve times; type 2 goes off after 400 frames and burns a quarter of
// its board's time gauge.
class c_game_sachunsung_disrupter : public Behaviour {
public:
  c_game_sachunsung_disrupter();
  void start() override;
  void update() override;
  // Type 2 is next due when it goes off; the frames passed over before are made up for.
  long due_in() const override { return type == 2 && timer > 0 ? timer : never; }

  void f_texture(int n);
  void f_damage();
  void f_exp();
  void f_particle(const std::string& pname, const Vec3& pos, float sc);
  void f_sound(const std::string& ss);

  int type = 1;
  int energy = 12;
  int timer = 400;
  int p = 0;
  std::string nametogo;

private:
  FramesPassedOver passed_;
};

}  // namespace pv
