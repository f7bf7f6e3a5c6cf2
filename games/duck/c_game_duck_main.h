#pragma once
#include <vector>

#include "games/common/CameraShake.h"
#include "platform/engine/Vec3.h"
#include "kit/handoff/c_game_base.h"

namespace pv {

// A player's camera on "Main Camera"+p: sets the screen up for the mode (player 2's world goes
// unless the two players race each other), pays player 1's heart for the game, and shakes when
// its duck crashes.
class c_game_duck_main : public c_game_base {
public:
  static constexpr float match_offset = 5000;  // player 2's world in the match

  c_game_duck_main();
  void update() override;
  // Shakes for `frames` frames, sideways by up to the frames left / power.
  void f_shake(int power, int frames);

  int p = 0;
  int gametype = 0;
  bool playing = true;
  CameraShake shake;  // pos0, bo_camshake, in_shakepower, in_camshake_n
  std::vector<int> in_gamedata;

protected:
  bool setup() override;
  bool pays_heart() const override { return p == 0; }

private:
  void remove(const char* name);
  bool read_ = false;
};

}  // namespace pv
