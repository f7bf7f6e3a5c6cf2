/*
 * Takes a ninja boss through its phases, from "appear" through "fight0" to "die", and checks its
 * throws, its energy and what its end pays. boss() stops the stage's spawning, makes the boss and
 * runs one frame before looking up its controller. walk_in() then steps frames until the boss has
 * arrived, which has to come before any hit that should count. Hits are given straight through
 * f_hit, or by a shuriken placed on the body, and timing is checked by counting frames.
 */
#include "ninja_screen.h"
#include "platform/engine/Players.h"

namespace pv::test {
namespace {

// The stage's boss, brought on at once; the stage's own spawning is stopped.
c_game_ninja_boss& boss(NinjaScreen& s, int p = 0) {
  s.quiet();
  s.cam(p).f_make_boss();
  s.app.frames(1);
  auto bosses = Players::controllers<c_game_ninja_boss>(s.app.engine().screen());
  EXPECT_EQ(bosses.size(), 1u);
  return *bosses.front();
}

void walk_in(NinjaScreen& s, c_game_ninja_boss& b) {
  // The limit of 200 keeps a boss that never arrives from hanging the test.
  for (int i = 0; i < 200 && b.phase == "appear"; ++i) s.app.frames(1);
}

TEST(NinjaBoss, WalksInToItsPlaceBeforeItFightsAndTakesNoHitsOnTheWay) {
  NinjaScreen s(0);
  c_game_ninja_boss& b = boss(s);
  EXPECT_EQ(b.phase, "appear");
  b.f_hit(5);
  EXPECT_EQ(b.energy, 20);
  int frames = 0;
  for (; b.phase == "appear" && frames < 200; ++frames) s.app.frames(1);
  EXPECT_EQ(frames, 52) << "from z 900 at 10 a frame to 380 (one step taken already), then a frame to turn";
  EXPECT_LE(b.object().position.z, c_game_ninja_boss::stop_z);
}

TEST(NinjaBoss, ThrowsFromEachOfItsFirePointsEvery41Frames) {
  NinjaScreen s(0);
  s.g().in_shield = 100000;
  c_game_ninja_boss& b = boss(s);
  b.object().find("ninja_body")->add_child(std::make_unique<SceneObject>("spare"));  // not a fire point
  walk_in(s, b);
  auto shots = [&] { return s.count("enermy4"); };
  s.app.frames(40);
  EXPECT_EQ(shots(), 0);
  // The spare child hangs beside the real fire point; if it counted as one too, this throw would
  // make more than one shot.
  s.app.frames(1);
  EXPECT_EQ(shots(), 1) << "ninja1 has one fire point";
  s.app.frames(41);
  EXPECT_EQ(shots(), 2);
  auto thrown = Players::controllers<c_enermy>(s.app.engine().screen());
  EXPECT_LT(thrown.front()->object().body->velocity.z, 0) << "toward the player";
}

TEST(NinjaBoss, TwentyOnePointsOfPowerBeatItAndItsBarShowsWhatIsLeft) {
  NinjaScreen s(0);
  c_game_ninja_boss& b = boss(s);
  walk_in(s, b);
  // 20 - 4 * 5 = 0 empties the bar, but the boss falls only below zero, so it takes a 21st point.
  for (int i = 0; i < 4; ++i) b.f_hit(5);
  EXPECT_EQ(b.phase, "fight0") << "20 points leave it at 0";
  EXPECT_FLOAT_EQ(b.g_energy->scale.x, 0);
  EXPECT_EQ(b.g_eye->material->texture, "texture/ninja/ninja_eyes1");
  b.f_hit(1);
  EXPECT_EQ(b.phase, "die");
  b.f_hit(5);
  EXPECT_EQ(b.energy, -1) << "no hits while dying";
}

TEST(NinjaBoss, ItsHitLookLastsTenFrames) {
  NinjaScreen s(0);
  c_game_ninja_boss& b = boss(s);
  walk_in(s, b);
  b.f_hit(1);
  // One point of 20 is gone: 19 / 20 = 0.95.
  EXPECT_FLOAT_EQ(b.g_energy->scale.x, 0.95f);
  s.app.frames(9);
  EXPECT_EQ(b.g_eye->material->texture, "texture/ninja/ninja_eyes1");
  s.app.frames(1);
  EXPECT_EQ(b.g_eye->material->texture, "texture/ninja/ninja_eyes0");
}

TEST(NinjaBoss, AShurikenThatReachesItsBodyHurtsIt) {
  NinjaScreen s(0);
  c_game_ninja_boss& b = boss(s);
  walk_in(s, b);
  Vec3 at = b.object().find("hit")->world_position();
  s.dagger(3, at);  // power 4
  s.app.frames(2);
  EXPECT_EQ(b.energy, 16);
}

TEST(NinjaBoss, SinksAwayPayingScoreThenTheNextStageStarts) {
  NinjaScreen s(0);
  c_game_ninja_boss& b = boss(s);
  walk_in(s, b);
  b.f_hit(21);
  // The object goes away during the loop. After that `b` must not be used, and just the address is
  // passed on to ask whether it is alive.
  SceneObject* o = &b.object();
  int frames = 0;
  while (s.alive(o) && frames < 400) {
    s.app.frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames, 301, 1) << "150 units at 0.5 a frame";
  EXPECT_EQ(s.cam().stage, 2);
  // One explosion every 11 frames, each worth 10 to 29.
  EXPECT_GE(s.g().score, 27 * 10);
  // About 300 frames with an explosion every 11 make 27 or 28 of them, so the score lies between
  // 27 * 10 = 270 and 28 * 29 = 812.
  EXPECT_LE(s.g().score, 28 * 29);
}

TEST(NinjaBoss, PlayerTwosBossFightsInPlayerTwosField) {
  NinjaScreen s(2);
  c_game_ninja_boss& b = boss(s, 1);
  EXPECT_FLOAT_EQ(b.x_add, 2000);
  EXPECT_FLOAT_EQ(b.object().position.x, 2000);
  walk_in(s, b);
  b.f_hit(21);
  // A little more than the roughly 301 frames the sinking takes, so player 2's next stage has
  // begun while player 1's stays at 1.
  for (int i = 0; i < 320; ++i) s.app.frames(1);
  EXPECT_EQ(s.cam(1).stage, 2);
  EXPECT_EQ(s.cam(0).stage, 1);
  EXPECT_GT(s.g(1).score, 0);
  EXPECT_EQ(s.g(0).score, 0);
}

}  // namespace
}  // namespace pv::test
