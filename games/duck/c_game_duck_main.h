#pragma once
#include <vector>

#include "platform/engine/Vec3.h"
#include "shell/handoff/c_game_base.h"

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
  Vec3 pos0;
  bool bo_camshake = false;
  int in_shakepower = 12;
  int in_camshake_n = 80;
  std::vector<int> in_gamedata;

protected:
  bool f_setup() override;
  bool pays_heart() const override { return p == 0; }

private:
  void remove(const char* name);
  void f_camshake();
  bool read_ = false;
};

}  // namespace pv
