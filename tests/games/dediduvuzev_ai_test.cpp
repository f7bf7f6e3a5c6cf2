// Dedi Duvuzev's computer: its phases of moving, aiming and charging, for a table of distances
// and winds, and the turn it waits for.
#include "dediduvuzev_screen.h"

#include "games/dediduvuzev/ComputerAim.h"

namespace pv::test {
namespace {

// Gives the computer its turn.
void computers_turn(DuelScreen& s) {
  s.begin();
  s.g(0).f_turn();
  s.g(0).f_showturn();
  s.g(1).f_showturn();
}

struct AimCase {
  float player_z;  // where player 1's tank stands
  float wind;      // the computer's wind, world units a frame
  bool moves;      // its tank was hit last turn, so it relocates first
};

TEST(DuelComputer, ReachesItsTargetAngleAndPowerAndFires) {
  const AimCase cases[] = {{-900, 0, false}, {-1200, 3.5f, false}, {-600, -3.5f, false},
                           {-900, 1.2f, true}, {-1300, -2.0f, true}};
  for (const AimCase& c : cases) {
    DuelScreen s({.gametype = 0});
    s.tank(0)->position.z = c.player_z;
    s.g(1).ai_bo_move = c.moves;
    computers_turn(s);
    c_game_dediduvuzev& ai = s.g(1);
    ASSERT_TRUE(ai.bo_turn);
    EXPECT_EQ(ai.ai_phase, 1);
    EXPECT_EQ(ai.t_info->widget->text, "A.I Turn");
    EXPECT_EQ(s.tank(1)->body->kinematic, !c.moves);
    ai.fl_wind = c.wind;
    float start_z = s.tank(1)->position.z;
    int frames = 0;
    float target_power = 0, bar_before = 0;
    while (!ai.bo_fire && frames < 900) {
      bar_before = ai.power_bar().value;
      target_power = ai.ai_fl_target_power;
      s.app.frames(1);
      ++frames;
    }
    ASSERT_TRUE(ai.bo_fire) << c.player_z << " " << c.wind;
    EXPECT_EQ(ai.ai_phase, 0);
    EXPECT_EQ(ai.ai_fl_target_power, 0.5f);
    // The barrel stands at the target its place gives; the bar stopped at the corrected power.
    EXPECT_NEAR(ai.barrel(), ComputerAim::target_angle(s.tank(1)->position.z, ai.tank().tilt()), 0.3f);
    EXPECT_NEAR(bar_before, target_power, 0.0105f) << c.player_z << " " << c.wind;
    float distance = std::abs(c.player_z - s.tank(1)->position.z);
    float expected = 0.5f + c.wind / 3.5f * 0.1f + (distance - ai.ai_fl_distance) * 0.0002f;
    EXPECT_NEAR(target_power, std::clamp(expected, 0.0f, 1.0f), 0.0003f) << c.player_z << " " << c.wind;
    EXPECT_EQ(c.moves, s.tank(1)->position.z != start_z) << c.player_z;
    EXPECT_FALSE(ai.ai_bo_move);
    ASSERT_NE(ai.g_mis_current, nullptr);
    EXPECT_EQ(ai.g_mis_current->get<c_missile>()->p, 1);
  }
}

TEST(DuelComputer, ItsMissilesTheMissionsKindEveryShot) {
  DuelScreen s({.gametype = 0, .bullet = 3});
  computers_turn(s);
  for (int f = 0; f < 900 && !s.g(1).bo_fire; ++f) s.app.frames(1);
  ASSERT_TRUE(s.g(1).bo_fire);
  EXPECT_EQ(s.g(1).g_mis_current->name, "missile3");
  s.g(1).g_mis_current->get<c_missile>()->f_destroy();
  EXPECT_EQ(s.g(1).g_mis, "prefab/dediduvuzev/missile3");
}

TEST(DuelComputer, AimsOnlyWhileItsOwnTurnIsReady) {
  DuelScreen s({.gametype = 0});
  s.begin();
  c_game_dediduvuzev& ai = s.g(1);
  ai.ai_phase = 2;  // left over from an earlier turn
  ai.ai_fl_target_rot = 250;
  float before = ai.barrel();
  s.app.frames(20);
  EXPECT_EQ(ai.barrel(), before);
  EXPECT_FALSE(ai.bo_power);
}

}  // namespace
}  // namespace pv::test
