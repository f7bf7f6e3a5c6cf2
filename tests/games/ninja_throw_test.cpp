/*
 * Checks how a drag, a held key, the mouse and rapid fire become a thrown shuriken. The first test
 * and the key limits test call the NinjaThrow formulas directly; the others open the ninja screen,
 * silence the stage's spawning, feed input between frames and then read the shurikens and the
 * g_fire objects that hold each player's aim. Input needs frames run after it before its effect
 * can be read.
 */
#include "games/ninja/NinjaThrow.h"
#include "ninja_screen.h"
#include "platform/engine/Players.h"

namespace pv::test {
namespace {

// The expected values follow two ratios: 3.6 sideways pixels to a degree and 400 units of strength
// to a pixel of the whole drag. Moving by (15, 20) is 25 px long, giving 15 / 3.6 degrees and
// 10000, which doesn't throw; 26 px gives 10400, which does.
TEST(NinjaThrow, ADragAimsBySidewaysPixelsAndThrowsByItsLength) {
  struct Case {
    Vec3 from, to;
    int p;
    float aim, strength;
    bool throws;
  } cases[] = {
      {{100, 100, 0}, {136, 100, 0}, 0, 10, 14400, true},   // 36 px right: 10 degrees right
      {{100, 100, 0}, {64, 100, 0}, 0, -10, 14400, true},
      {{100, 100, 0}, {136, 100, 0}, 1, -10, 14400, true},  // player 2 sees the screen turned
      {{100, 100, 0}, {100, 300, 0}, 0, 0, 80000, true},    // straight up: strength only
      {{100, 100, 0}, {115, 120, 0}, 0, 15 / 3.6f, 10000, false},  // 25 px: too short
      {{100, 100, 0}, {100, 126, 0}, 0, 0, 10400, true},    // 26 px: the weakest throw
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(NinjaThrow::aim(0, c.from, c.to, c.p), c.aim, 1e-3);
    float s = NinjaThrow::strength(c.from, c.to, false);
    EXPECT_NEAR(s, c.strength, 0.5f);
    EXPECT_EQ(NinjaThrow::throws(s), c.throws) << s;
  }
  EXPECT_FLOAT_EQ(NinjaThrow::strength({0, 0, 0}, {0, 1, 0}, true), 80000) << "rapid fire throws at full strength";
}

// Take the list again after running frames, since a removed shuriken is freed at the end of its
// frame.
std::vector<c_dagger*> daggers(NinjaScreen& s) { return Players::controllers<c_dagger>(s.app.engine().screen()); }

TEST(NinjaThrow, LiftingTheFingerThrowsAShurikenAlongTheAim) {
  NinjaScreen s(0);
  s.quiet();
  s.touch("began", 360, 200);
  s.app.frames(2);
  s.touch("ended", 396, 300);  // 36 px right, 106 px long
  s.app.frames(2);
  auto thrown = daggers(s);
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_NEAR(s.app.find("g_fire0")->rotation.y, 10, 1e-3);
  const RigidBody& b = *thrown[0]->object().body;
  EXPECT_GT(b.velocity.z, 0);
  // The ratio of the two speeds depends on the direction alone, so strength and mass don't matter
  // here: tan 10 degrees is about 0.176.
  EXPECT_NEAR(b.velocity.x / b.velocity.z, std::tan(10 * 3.14159265f / 180), 1e-3) << "along the aim";
  EXPECT_EQ(thrown[0]->p, 0);
  EXPECT_LE(b.angular_velocity.length(), b.max_angular_speed + 1e-3) << "the spin stays steady";
  EXPECT_GT(b.angular_velocity.length(), 1) << "but it spins";
}

TEST(NinjaThrow, AShortDragThrowsNothingAndATouchOnTheOtherHalfIsNotPlayerOnes) {
  NinjaScreen s(0);
  s.quiet();
  s.touch("began", 360, 200);
  s.app.frames(2);
  // 25 px long, which is a strength of 10000 and still too weak to throw.
  s.touch("ended", 360, 225);
  s.app.frames(2);
  s.touch("began", 360, 900, 1);  // player 2's half, nobody plays it in this mode
  s.app.frames(2);
  s.touch("ended", 360, 1200, 1);
  s.app.frames(2);
  EXPECT_TRUE(daggers(s).empty());
}

TEST(NinjaThrow, PlayerTwoThrowsInTheCoOperativeMissionFromItsOwnPoint) {
  NinjaScreen s(1);
  s.quiet();
  EXPECT_FLOAT_EQ(s.app.find("g_fire0")->position.x, -80);
  EXPECT_FLOAT_EQ(s.app.find("g_fire1")->position.x, 80);
  s.touch("began", 360, 1000, 1);
  s.app.frames(2);
  // Player 2 sees the screen turned, so a smaller x is to their right and a smaller y is forward:
  // 36 px again make 10 degrees.
  s.touch("ended", 324, 900, 1);  // 36 px toward player 2's right
  s.app.frames(2);
  auto thrown = daggers(s);
  ASSERT_EQ(thrown.size(), 1u);
  EXPECT_EQ(thrown[0]->p, 1);
  EXPECT_NEAR(s.app.find("g_fire1")->rotation.y, 10, 1e-3);
}

TEST(NinjaThrow, OnKeysEachPlayerAimsWithLeftAndRightAndAHeldFireKeyChargesTheThrow) {
  struct Case {
    int p;
    const char *turn, *fire;
    float aim;
  } cases[] = {{0, "d", "space", 15}, {1, "left", "return", 15}, {0, "a", "f", -15}};
  for (const Case& c : cases) {
    NinjaScreen s(1);
    s.quiet();
    Input& in = s.app.engine().input();
    in.queue_key(c.turn, true);
    s.app.frames(10);  // 1.5 degrees a frame
    in.queue_key(c.turn, false);
    in.queue_key(c.fire, true);
    s.app.frames(21);
    EXPECT_TRUE(daggers(s).empty()) << "nothing flies while the key is held";
    in.queue_key(c.fire, false);
    s.app.frames(2);
    auto thrown = daggers(s);
    ASSERT_EQ(thrown.size(), 1u) << c.fire;
    EXPECT_EQ(thrown[0]->p, c.p);
    EXPECT_NEAR(s.app.find("g_fire" + std::to_string(c.p))->rotation.y, c.aim, 1e-3) << c.turn;
    const RigidBody& b = *thrown[0]->object().body;
    // The strength acts as a force for one step of 1/60 second, so the speed is strength / mass /
    // 60, give or take 5 percent.
    EXPECT_NEAR(b.velocity.length(), NinjaThrow::key_strength(20) / b.mass / 60, b.velocity.length() * 0.05) << "held 20 frames";
  }
}

TEST(NinjaThrow, KeysChargeUpToTheMostStrengthAndATapThrowsNothing) {
  EXPECT_FLOAT_EQ(NinjaThrow::key_strength(25), 100000);
  EXPECT_FLOAT_EQ(NinjaThrow::key_strength(500), NinjaThrow::key_most_strength);
  EXPECT_FALSE(NinjaThrow::throws(NinjaThrow::key_strength(2)));
  // One more step of 1.5 degrees from 59 would reach 60.5, so the result is held at 60.
  EXPECT_FLOAT_EQ(NinjaThrow::key_aim(59, 1, 0), 60) << "the aim stops at its limit";
}

TEST(NinjaThrow, TheMouseDragsOnTheDesktop) {
  NinjaScreen s(0);
  s.quiet();
  s.app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", 300}, {"y", 150}});
  s.app.frames(2);
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", false}, {"x", 300}, {"y", 400}});
  s.app.frames(2);
  EXPECT_EQ(daggers(s).size(), 1u);
}

TEST(NinjaThrow, RapidFireThrowsEveryEightFramesTowardThePlayersOwnFinger) {
  NinjaScreen s(1);
  s.quiet();
  s.g(0).in_auto = 81;
  s.touch("began", 360, 200, 0);
  s.touch("began", 100, 1000, 1);  // player 2's finger, far to one side
  s.app.frames(1);
  s.touch("moved", 396, 260, 0);
  s.app.frames(40);
  int mine = 0;
  for (c_dagger* d : daggers(s)) mine += d->p == 0;
  // The 41 frames run in all take in_auto from 81 down to 40, and a shuriken leaves at each
  // multiple of 8 on the way.
  EXPECT_EQ(mine, 6) << "at in_auto 80, 72, 64, 56, 48 and 40";
  EXPECT_NEAR(s.app.find("g_fire0")->rotation.y, 10, 1e-3) << "aimed at player 1's own finger";
}

TEST(NinjaThrow, TheShurikenInTheHandShowsTheTypeAndNeitherFallsNorStrikes) {
  NinjaScreen s(0, "1");
  SceneObject* hand = s.g().g_fire_d;
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->name, "dagger0");
  EXPECT_FALSE(hand->body.has_value());
  EXPECT_FALSE(hand->collider.has_value());
  EXPECT_EQ(hand->parent(), s.app.find("g_fire0"));
  s.g().f_sel_buy(0);
  // Looks through g_fire_d again rather than `hand`, because the selection changes which shuriken
  // is shown.
  EXPECT_EQ(s.g().g_fire_d->name, "dagger2");
}

}  // namespace
}  // namespace pv::test
