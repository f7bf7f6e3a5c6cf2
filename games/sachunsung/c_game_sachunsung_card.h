#pragma once
#include "games/sachunsung/CardSpot.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Vec3.h"

namespace pv {

// A card of the Ru-Dide-Daze board, or a line piece (an object whose name holds "line"): the
// card pulses while selected and shows its glow "g_glow"; a line piece fades out and goes.
class c_game_sachunsung_card : public Behaviour {
public:
  c_game_sachunsung_card();
  void start() override;
  void update() override;
  // A line piece fades and a selected card pulses; a card at rest does nothing.
  bool wants_frames() const override { return line || ani; }

  void f_ani(bool b);
  // The face, or for a hidden card a back picture drawn anew each time.
  void f_texture();
  CardSpot spot() const { return {{x, z}, type}; }

  int x = -1;
  int z = -1;
  int p = -1;
  int type = -1;
  Vec3 pos;
  bool ani = false;
  float scale = 1;
  bool line = false;
  bool hidden = false;

  static constexpr float pulse_step = 0.04f;
  static constexpr float pulse_top = 1.2f;
  static constexpr float fade_step = 0.015f;
};

}  // namespace pv
