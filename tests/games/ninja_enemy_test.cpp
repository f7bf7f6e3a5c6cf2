/*
 * Checks what an enemy does to the player's energy, score and letters when it gets through and
 * when it is shot down. passing() sends an enemy past the player within a few frames, while a
 * direct call of f_energy deals a hit of a given power, with the shuriken that struck or null. The
 * tests call quiet() first so that the stage's own enemies do not change the numbers. Energy
 * starts at 1, and a cost or gain is read from it after the enemy has passed or been beaten.
 */
#include "ninja_screen.h"
#include "platform/engine/Players.h"

namespace pv::test {
namespace {

constexpr char kPlain[] = "prefab/ninja/enermy/enermy0";     // energy 1, score 10
constexpr char kArmoured[] = "prefab/ninja/enermy/enermy8";  // energy 3, score 30
constexpr char kApple[] = "prefab/ninja/enermy/enermy3";     // score 1
constexpr char kDuck[] = "prefab/ninja/enermy/enermy2";
constexpr char kBigDuck[] = "prefab/ninja/enermy/enermy15";
constexpr char kBomb[] = "prefab/ninja/enermy/enermy5";
constexpr char kBurst[] = "prefab/ninja/enermy/enermy7";     // energy 2, three pieces
constexpr char kLetterA[] = "prefab/ninja/enermy/enermy_heart2";

// An enemy a few units in front of the player, flying through.
c_enermy& passing(NinjaScreen& s, const char* path, int no = 0) {
  c_enermy& e = s.enemy(path, {0, 10, 4}, no);
  // At 60 frames a second this is 5 units a frame, so an enemy starting at z 4 is past the player
  // well within the three frames the tests run.
  e.object().body->velocity = {0, 0, -300};
  return e;
}

TEST(NinjaEnemy, AnEnemyThatGetsThroughCostsATenthOfItsEnergyAndShakesTheCamera) {
  NinjaScreen s(0);
  s.quiet();
  passing(s, kArmoured);
  s.app.frames(3);
  // Armour of 3 costs 3 * 0.1, which leaves 0.7 of a full bar.
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.7f);
  EXPECT_GT(s.app.find("g_0/i_edge")->widget->color.a, 0.4f) << "the edge flashed";
  EXPECT_TRUE(s.cam().shake().bo_camshake);
}

TEST(NinjaEnemy, AnEnemyPassingAPlayerWhoNoLongerPlaysChangesNothing) {
  NinjaScreen s(0);
  s.quiet();
  s.g().playing = false;
  passing(s, kArmoured);
  s.app.frames(3);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1);
  EXPECT_FALSE(s.cam().shake().bo_camshake);
}

TEST(NinjaEnemy, AnAppleLetThroughGivesEnergyAndShotDownGivesScore) {
  NinjaScreen s(0);
  s.quiet();
  // Starts from half a bar so that the gain can be seen: 0.5 + 0.3 = 0.8. Shot down, the apple
  // gives its one point and no energy.
  s.g().f_energy(-0.5f);
  passing(s, kApple);
  s.app.frames(3);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.8f);
  EXPECT_EQ(s.g().score, 0);
  c_enermy& shot = s.enemy(kApple, {0, 10, 500});
  shot.f_energy(1, nullptr);
  EXPECT_EQ(s.g().score, 1);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.8f);
}

TEST(NinjaEnemy, ALetterLetThroughIsCollectedAndOneShotDownIsLost) {
  NinjaScreen s(0);
  s.quiet();
  // The number given to a letter is its index in in_hearts, so this one fills slot 2.
  passing(s, kLetterA, 2);
  s.app.frames(3);
  EXPECT_EQ(s.g().in_hearts[2], 1);
  c_enermy& shot = s.enemy("prefab/ninja/enermy/enermy_heart3", {0, 10, 500}, 3);
  shot.f_energy(1, nullptr);
  s.app.frames(20);
  EXPECT_EQ(s.g().in_hearts[3], 0);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1) << "letters hurt nobody";
}

TEST(NinjaEnemy, ShootingADuckCostsEnergyAndTheBigDuckTwice) {
  NinjaScreen s(0);
  s.quiet();
  s.enemy(kDuck, {0, 10, 500}, 2).f_energy(1, nullptr);
  // The duck costs 0.1 and the big duck 0.2, taken one after the other from the same bar: 1, then
  // 0.9, then 0.7.
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.9f);
  s.enemy(kBigDuck, {0, 10, 500}, 15).f_energy(1, nullptr);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.7f);
}

TEST(NinjaEnemy, BeatenExactlyToZeroItTurnsSolidAndTheShurikenFliesOn) {
  NinjaScreen s(0);
  s.quiet();
  c_enermy& e = s.enemy(kBurst, {0, 10, 800});
  EXPECT_TRUE(e.object().collider->trigger) << "two hits or more: a trigger with a label";
  ASSERT_NE(e.tm_energy, nullptr);
  EXPECT_EQ(e.tm_energy->display_text(), "2");
  SceneObject* d = s.dagger(1, {0, 10, 800});  // power 2
  // Power 2 against energy 2 leaves exactly 0. The collider stops being a trigger and the shuriken
  // is kept.
  e.f_energy(2, d);
  EXPECT_FALSE(e.object().collider->trigger);
  EXPECT_FALSE(d->removed());
  EXPECT_EQ(e.tm_energy->display_text(), "0");
  c_enermy& f = s.enemy(kBurst, {0, 10, 800});
  SceneObject* d2 = s.dagger(2, {0, 10, 800});  // power 3: overkill stops it
  // Power 3 leaves -1, yet the label shows 0 rather than a negative number.
  f.f_energy(3, d2);
  EXPECT_TRUE(d2->removed());
  EXPECT_EQ(f.tm_energy->display_text(), "0");
}

TEST(NinjaEnemy, AShurikenStrikesAnEnemyItTouches) {
  NinjaScreen s(0);
  s.quiet();
  c_enermy& e = s.enemy(kArmoured, {0, 10, 600});
  // Placed right on the enemy, so the hit comes from the contact found while the frames run and
  // not from a direct call. Its power of 1 leaves 2 of 3.
  SceneObject* d = s.dagger(0, {0, 10, 600});
  s.app.frames(2);
  EXPECT_EQ(e.energy, 2);
  EXPECT_FALSE(s.alive(d)) << "a shuriken that does not beat its enemy stops in it";
  EXPECT_EQ(s.g().score, 0);
}

TEST(NinjaEnemy, ABeatenEnemyTakesNoMoreHitsInItsLastFrames) {
  NinjaScreen s(0);
  s.quiet();
  c_enermy& e = s.enemy(kPlain, {0, 10, 600});
  e.f_energy(1, nullptr);
  // The first hit has already beaten it, and the object is still there for its last frames.
  // Without a guard the further hits would score again and take the energy to -6.
  e.f_energy(1, nullptr);
  e.f_energy(5, nullptr);
  EXPECT_EQ(s.g().score, 10) << "scored once";
  EXPECT_EQ(e.energy, 0);
  c_enermy& duck = s.enemy(kDuck, {0, 10, 600}, 2);
  duck.f_energy(3, nullptr);
  duck.f_energy(3, nullptr);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.9f) << "its penalty once";
}

TEST(NinjaEnemy, ABeatenEnemyPassingInItsLastFramesNeitherHurtsNorHelps) {
  NinjaScreen s(0);
  s.quiet();
  c_enermy& e = passing(s, kArmoured);
  // If a beaten enemy were still charged on passing, a tenth of -2 would count as a gain.
  e.f_energy(5, nullptr);  // overkill: -2 left
  s.app.frames(3);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1);
}

TEST(NinjaEnemy, ABombHurtsOnlyWhenItGoesOffNearThePlayer) {
  NinjaScreen s(0);
  s.quiet();
  s.enemy(kBomb, {0, 10, 600}).f_energy(1, nullptr);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1) << "beaten far away";
  EXPECT_EQ(s.g().score, 20);
  c_enermy& near = s.enemy(kBomb, {0, 10, 45});
  // Kept because the enemy is gone after the frames below, when `near` may no longer be used.
  SceneObject* near_o = &near.object();
  near.object().body->velocity = {0, 0, -60};  // one unit a frame: goes off at z 39
  // From z 45 at one unit a frame it reaches 39 after six frames, so ten are enough.
  s.app.frames(10);
  EXPECT_FALSE(s.alive(near_o));
  // The cost is about 0.40, leaving some 0.60 of the bar; the tolerance allows for small
  // differences in where it goes off.
  EXPECT_NEAR(s.g().fl_energy, 1 - 0.1f * 261 / 65, 0.011f);
}

TEST(NinjaEnemy, ABurstingEnemyBurstsIntoItsPatternsPieces) {
  NinjaScreen s(0);
  s.quiet();
  c_enermy& e = s.enemy(kBurst, {0, 10, 210}, 7);
  e.object().body->velocity = {0, 0, -600};
  SceneObject* o = &e.object();
  // At 10 units a frame it covers at most 30 units, from z 210 to 180, so it bursts on the way and
  // not at the player.
  s.app.frames(3);
  EXPECT_FALSE(s.alive(o));
  auto pieces = Players::controllers<c_enermy>(s.app.engine().screen());
  // An ASSERT, because the loop below would pass without checking anything if no piece were found.
  ASSERT_EQ(pieces.size(), 3u);
  for (c_enermy* p : pieces) {
    EXPECT_EQ(p->object().name, "enermy4");
    EXPECT_EQ(p->no, 4);
  }
  EXPECT_EQ(s.count("g_enermy_fire"), 0) << "the pattern goes once used";
}

TEST(NinjaEnemy, InTheCoOperativeMissionBothPlayersShareEveryChange) {
  NinjaScreen s(1);
  s.quiet();
  passing(s, kArmoured);
  // One enemy passes once, but its cost of 0.3 is taken from both players and both cameras shake;
  // the points below are shared in the same way.
  s.app.frames(3);
  EXPECT_FLOAT_EQ(s.g(0).fl_energy, 0.7f);
  EXPECT_FLOAT_EQ(s.g(1).fl_energy, 0.7f);
  EXPECT_TRUE(s.cam(1).shake().bo_camshake);
  s.enemy(kPlain, {0, 10, 600}).f_energy(1, nullptr);
  EXPECT_EQ(s.g(0).score, 10);
  EXPECT_EQ(s.g(1).score, 10);
}

TEST(NinjaEnemy, AnEnemyLivesTwoHundredFiftyFrames) {
  NinjaScreen s(0);
  s.quiet();
  SceneObject* e = &s.enemy(kPlain, {0, 10, 1200}).object();
  s.app.frames(249);
  EXPECT_TRUE(s.alive(e));
  // Two frames more bring the age to 251, just past the limit.
  s.app.frames(2);
  EXPECT_FALSE(s.alive(e));
}

}  // namespace
}  // namespace pv::test
