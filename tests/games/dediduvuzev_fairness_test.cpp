// Dedi Duvuzev's computer is a fair opponent: its normal shell, aimed by its own rule, lands
// near player 1's tank in every wind (a seeded run over a table of winds).
#include <cmath>
#include <cstdio>

#include "dediduvuzev_screen.h"

namespace pv::test {
namespace {

// Where the computer's normal shell comes down, along the field, from player 1's tank.
float landing_offset(float wind) {
  DuelScreen s({.gametype = 0});
  s.begin();
  s.g(0).f_turn();
  s.g(0).f_showturn();
  s.g(1).f_showturn();
  c_game_dediduvuzev& ai = s.g(1);
  ai.fl_wind = wind;
  for (int f = 0; f < 900 && !ai.bo_fire; ++f) s.app.frames(1);
  EXPECT_TRUE(ai.bo_fire);
  // Held as a reference: the shell is freed at the end of the frame it lands in.
  ObjectRef shell = ai.g_mis_current;
  if (!shell) return 1e9f;
  float target = s.tank(0)->world_position().z;
  float last = shell->world_position().z;
  for (int f = 0; f < 1200 && shell && !shell->removed(); ++f) {
    last = shell->world_position().z;
    s.app.frames(1);
  }
  return last - target;
}

TEST(DuelFairness, TheComputersShellLandsNearItsTargetOverTheWholeWindRange) {
  constexpr float tank_length = 120;  // the tank's hull along the field
  EXPECT_LT(std::fabs(landing_offset(0)), tank_length) << "no wind";
  for (float wind = -3.5f; wind <= 3.5f; wind += 0.5f) {
    float off = landing_offset(wind);
    std::printf("wind %5.2f: lands %7.1f from its target\n", wind, off);
    EXPECT_LT(std::fabs(off), 150) << "wind " << wind;
  }
}

}  // namespace
}  // namespace pv::test
