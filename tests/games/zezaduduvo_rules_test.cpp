// The fixed rules: end tests per mode, the camera's pair and field of view, headings, energy
// and block colours, drop tables and the computer's steering and shots.
#include <deque>

#include <gtest/gtest.h>

#include "games/zezaduduvo/AiSteering.h"
#include "games/zezaduduvo/CameraFrame.h"
#include "games/zezaduduvo/MatchEnd.h"
#include "games/zezaduduvo/TankRules.h"

namespace pv::test {
namespace {

// Entries of out that a case leaves off are false, meaning still in play. Winner 4 stands for the
// computer's side in modes 0 and 1. In mode 3 players 0 and 3 play against 1 and 2, and a side
// loses only when both its tanks are out; in mode 4 the last tank left wins.
TEST(MatchEnd, EachModeNamesItsWinnersInTheOrderOfItsTests) {
  struct Case {
    int mode;
    std::array<bool, 4> out;
    std::vector<int> winners;
  } cases[] = {
      {0, {false}, {}},
      {0, {true}, {4}},
      {1, {true, false}, {}},
      {1, {true, true}, {4}},
      {2, {true, false}, {1}},
      {2, {false, true}, {0}},
      {2, {true, true}, {1, 0}},  // both out in one frame: "winner" keeps 0
      {3, {true, false, false, true}, {1}},
      {3, {false, true, true, false}, {0}},
      {3, {true, true, false, false}, {}},
      {4, {true, true, true, false}, {3}},
      {4, {false, true, true, true}, {0}},
      {4, {true, false, true, true}, {1}},
      {4, {true, true, false, true}, {2}},
      {4, {true, true, false, false}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchEnd::winners(c.mode, c.out), c.winners) << "mode " << c.mode;
}

// The camera stands 2200 above the tank and 800 behind it: 5 + 2200 = 2205 and -300 - 800 = -1100.
// The height of 999 passed in has no effect in this mode.
TEST(CameraFrame, ModeZeroFollowsPlayerOnesTank) {
  CameraFrame::Framing f = CameraFrame::frame(0, {{100, 5, -300}}, 999);
  EXPECT_EQ(f.position, (Vec3{100, 2205, -1100}));
  EXPECT_FALSE(f.fov);
}

TEST(CameraFrame, TheFarthestPairSetsTheFieldOfViewAndTheTarget) {
  // 1600 apart: (1600 - 1000) * 0.04 + 40 = 64.
  CameraFrame::Framing f = CameraFrame::frame(2, {{0, 5, -800}, {0, 5, 800}}, 2400);
  // The tanks' midpoint is x 0, z 0. The height is the 2400 passed in, and the camera stands 1170
  // back from the midpoint.
  EXPECT_EQ(f.position, (Vec3{0, 2400, -1170}));
  ASSERT_TRUE(f.fov);
  EXPECT_FLOAT_EQ(*f.fov, 64);
  // Too close (f below 45) or too far (above 100): the field of view stays.
  EXPECT_FALSE(CameraFrame::fov_for(1100));
  // Both limits belong to the range: 125 * 0.04 + 40 = 45 and 1500 * 0.04 + 40 = 100. A distance
  // of 1100 gives 44 and 2526 gives 101.04, so neither yields a value.
  EXPECT_FLOAT_EQ(*CameraFrame::fov_for(1125), 45);
  EXPECT_FLOAT_EQ(*CameraFrame::fov_for(2500), 100);
  EXPECT_FALSE(CameraFrame::fov_for(2526));
}

TEST(CameraFrame, FourTanksAreFramedByTheMidpointOfTheTwoPairs) {
  std::vector<Vec3> t{{-800, 5, -800}, {800, 5, 800}, {-800, 5, 800}, {400, 5, -800}};
  float d = 0;
  EXPECT_EQ(CameraFrame::farthest(t, d), (std::pair<int, int>{0, 1}));  // the first of two equal diagonals
  CameraFrame::Framing f = CameraFrame::frame(4, t, 2400);
  // Tanks 0 and 1 have their midpoint at x 0, tanks 2 and 3 at (-800 + 400) / 2 = -200. Halfway
  // between the two is -100; z is 0 for both pairs, less the 1170 back.
  EXPECT_EQ(f.position, (Vec3{-100, 2400, -1170}));
  // All in one place: the pair is (0, 1) and nothing widens.
  std::vector<Vec3> same(4, Vec3{0, -200, 0});
  EXPECT_EQ(CameraFrame::farthest(same, d), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(d, 0);
}

TEST(CameraFrame, TheZoomBarWidensOrNarrowsByFortyDegrees) {
  EXPECT_FLOAT_EQ(CameraFrame::zoom(60, 0), 100);
  EXPECT_FLOAT_EQ(CameraFrame::zoom(60, 0.5f), 60);
  EXPECT_FLOAT_EQ(CameraFrame::zoom(60, 1), 20);
}

// Each step in p adds 180 to up and left and takes 180 from down and right. The angles are not
// brought back into one turn: 360 for p 2 faces the same way as 0, yet the test expects the exact
// number.
TEST(TankRules, PlayersTwoAndFourDriveEveryDirectionReversed) {
  struct Case {
    int p;
    float up, down, right, left;
  } cases[] = {{0, 0, 180, 90, -90}, {1, 180, 0, -90, 90}, {2, 360, -180, -270, 270}, {3, 540, -360, -450, 450}, {4, 720, -540, -630, 630}};
  for (const Case& c : cases) {
    EXPECT_EQ(TankRules::heading(1, c.p), c.up) << c.p;
    EXPECT_EQ(TankRules::heading(2, c.p), c.down) << c.p;
    EXPECT_EQ(TankRules::heading(3, c.p), c.right) << c.p;
    EXPECT_EQ(TankRules::heading(4, c.p), c.left) << c.p;
  }
}

TEST(TankRules, EnergyStaysWithinZeroAndTenAndItsBarTurnsFromGreenToRed) {
  EXPECT_EQ(TankRules::clamp_energy(4 + 10), 10);
  EXPECT_EQ(TankRules::clamp_energy(-3), 0);
  EXPECT_EQ(TankRules::energy_colour(10), (Color{0, 1, 0.5f, 1}));
  EXPECT_EQ(TankRules::energy_colour(0), (Color{1, 0, 0.5f, 1}));
  EXPECT_EQ(TankRules::block_colour(6), (Color{1, 1, 0.5f, 1}));
  // Red may pass 1: from energy 6 to 3 it rises by a half while green falls by a half.
  EXPECT_EQ(TankRules::block_colour(3), (Color{1.5f, 0.5f, 0.5f, 1}));
}

TEST(TankRules, DropTablesByRoll) {
  const int blocks[18] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6, 0, 7};
  for (int r = 0; r < 18; ++r) EXPECT_EQ(TankRules::block_drop(r), blocks[r]) << r;
  const int units[5] = {1, 4, 5, 6, 7};
  // The unit table starts at roll 3, hence the shift of the index by 3.
  for (int a = 3; a <= 7; ++a) EXPECT_EQ(TankRules::unit_drop(a), units[a - 3]) << a;
}

TEST(TankRules, AUnitsPointsComeFromItsOwnValues) {
  // The terms are 20 - 50, 0.5 * 10, 40000 / 1000 and 1 * 10, so -30 + 5 + 40 + 10 = 25. A smaller
  // first value earns more points.
  EXPECT_EQ(TankRules::unit_points(50, 0.5f, 40000, 1), 25);
  EXPECT_EQ(TankRules::unit_points(10, 8, 80000, 6), 20 - 10 + 80 + 80 + 60);
}

// Only a roll that leads straight away from the target is reversed. A roll across the line to it,
// such as 3 with the target at the same x, stays, and so do 0 and 5.
TEST(AiSteering, AComputerTankNeverRollsAwayFromItsTarget) {
  Vec3 at{0, 0, 0};
  struct Case {
    int roll;
    Vec3 target;
    int move;
  } cases[] = {{2, {0, 0, 500}, 1}, {1, {0, 0, -500}, 2}, {4, {500, 0, 0}, 3}, {3, {-500, 0, 0}, 4},
               {1, {0, 0, 500}, 1}, {3, {0, 0, 500}, 3},  {0, {0, 0, 500}, 0}, {5, {0, 0, -500}, 5}};
  for (const Case& c : cases) EXPECT_EQ(AiSteering::correct(c.roll, c.target, at), c.move) << c.roll;
}

TEST(AiSteering, TheTargetIsTheNearestPlayerWithinReachElseTheCentre) {
  Vec3 at{1000, 0, 1000};
  // The second player is about 224 away and the first over 2000, so the second is chosen. In the
  // next check the only player is some 19000 away, out of reach, and the target falls back to the
  // origin.
  EXPECT_EQ(AiSteering::target(at, {{0, 5, -800}, {900, 5, 800}}), (Vec3{900, 5, 800}));
  EXPECT_EQ(AiSteering::target(at, {{20000, 5, 0}}), (Vec3{}));
  // A unit far out beyond every player steers to (0, 0): a -z roll there turns to +z.
  EXPECT_EQ(AiSteering::correct(2, AiSteering::target({0, 0, -5000}, {{0, 0, 9000}}), {0, 0, -5000}), 1);
}

// The first case is outside on both axes and x decides. The last stands exactly on 1300, which
// still counts as inside, so its move is kept.
TEST(AiSteering, AUnitOutsideThePlayingSquareIsTurnedBack) {
  EXPECT_EQ(AiSteering::stay_inside({-1301, 0, 2000}, 4), 3);
  EXPECT_EQ(AiSteering::stay_inside({1301, 0, 0}, 3), 4);
  EXPECT_EQ(AiSteering::stay_inside({0, 0, -1301}, 0), 1);
  EXPECT_EQ(AiSteering::stay_inside({0, 0, 1301}, 1), 2);
  EXPECT_EQ(AiSteering::stay_inside({1300, 0, -1300}, 3), 3);
}

// The rolls are scripted in place of random draws. Value 0 draws nothing; the positive values draw
// once, and a 0 gives the special shot. With -1 a first roll of 0 leads to a second that picks the
// kind.
TEST(AiSteering, ShotsByTheMissionsBulletValue) {
  std::deque<int> rolls;
  // The lambda holds rolls by reference, so each case's assignment below refills it. A case must
  // list every roll its shot draws, since front() needs a deque that is not empty.
  auto draw = [&](int, int) {
    int v = rolls.front();
    rolls.pop_front();
    return v;
  };
  struct Case {
    int v;
    std::deque<int> rolls;
    int shot;
  } cases[] = {{0, {}, 0},       {1, {0}, 1},     {1, {1}, 0},     {2, {0}, 2},    {3, {0}, 3},
               {7, {0}, 4},      {7, {5}, 0},     {-1, {0, 2}, 2}, {-1, {4}, 0}};
  for (const Case& c : cases) {
    rolls = c.rolls;
    EXPECT_EQ(AiSteering::shot(c.v, draw), c.shot) << c.v;
    // An empty deque shows that the shot drew as many rolls as the case lists, not fewer.
    EXPECT_TRUE(rolls.empty());
  }
}

}  // namespace
}  // namespace pv::test
