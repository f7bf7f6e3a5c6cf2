// Blocks and pickups: crashes, what each pickup does, the collector, growth and breaking.
#include <algorithm>
#include <functional>
#include <map>

#include "duck_screen.h"
#include "platform/engine/Random.h"

namespace pv::test {
namespace {

// Where player 1's duck hovers in these tests: what is placed here touches it at once.
const Vec3 kDuck{-200, 300, 0};


// A DuckScreen with still() and hover() already called for each player. Player 2 is included only
// above game type 0, because the single mission has no second duck to call them on.
struct Still : DuckScreen {
  explicit Still(DuckScreen::Keys k = {}) : DuckScreen(k) {
    still();
    hover();
    if (k.gametype > 0) {
      still(1);
      hover(1);
    }
  }
};

TEST(DuckPickups, APickupReadsAtLeast24PixelsAcrossInThePhoneWindow) {
  DuckScreen s({});
  c_game_duck_block& coin = s.pickup(0, {0, 300, 0});
  Vec3 at = coin.object().world_position();
  // The shape's width times the object's scale is its width in the world; half of it reaches from
  // the centre to either edge, where the two probes go.
  float half = coin.object().shape->size.x * coin.object().scale.x / 2;
  for (float side : {-1.0f, 1.0f}) {
    SceneObject* probe = s.app.engine().create(side < 0 ? "probe_left" : "probe_right");
    probe->position = {at.x + side * half, at.y, at.z};
  }
  auto x = [&](const char* name) { return s.app.cmd({{"cmd", "project"}, {"object", name}})["x"].get<float>(); };
  // The projection is in pixels of the test screen, so it is rescaled to a window 540 wide: 48
  // pixels on a screen 1080 wide would count as 24.
  float across = std::abs(x("probe_right") - x("probe_left")) * 540.0f / s.app.engine().input().screen_width();
  EXPECT_GE(across, 24) << "pixels across in the 540 x 960 window";
}

TEST(DuckCrash, ABlockHitByTheDuckCostsEnergyShakesAndPaysItsKind) {
  Still s;
  s.block(3, kDuck);
  s.app.frames(2);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.9f);
  EXPECT_EQ(s.g().score, 3);
  EXPECT_TRUE(s.cam().shake.bo_camshake);
  EXPECT_EQ(s.cam().shake.in_shakepower, 4);
  EXPECT_EQ(s.count("block3"), 0);
  s.app.frames(60);
  EXPECT_FALSE(s.cam().shake.bo_camshake);
  // The shake must end exactly where it began, or repeated crashes would move the camera away bit
  // by bit.
  EXPECT_EQ(s.cam().object().position.x, s.cam().shake.pos0.x);
}

TEST(DuckCrash, UnderAShieldOrDashTheBlockStillBreaksAndPaysButCostsNothing) {
  for (int type : {0, 1}) {
    Still s;
    // Type 0 is the shield and 1 the dash; they protect alike and differ here only in the effect
    // that is shown.
    s.g().f_shield(100, type);
    s.block(2, kDuck);
    s.app.frames(2);
    EXPECT_EQ(s.g().fl_energy, 1) << type;
    EXPECT_EQ(s.g().score, 2) << type;
    EXPECT_EQ(s.count("block2"), 0) << type;
    EXPECT_NE(s.app.find(type == 1 ? "fx_turbo" : "fx_shield"), nullptr) << type;
  }
}

TEST(DuckPickups, EachKindDoesWhatItShould) {
  struct Case {
    int kind;
    int points;
    std::function<void(DuckScreen&)> check;
  };
  // Bounds such as 490 and 390 are used where a counter is already running down when it is read.
  // Kinds 12 to 16 fill the heart at kind - 12: 12 fills the first and 16 the fifth.
  const Case cases[] = {
      {0, 1, [](DuckScreen&) {}},
      {3, 10, [](DuckScreen&) {}},
      {4, 2, [](DuckScreen& s) { EXPECT_FLOAT_EQ(s.g().fl_energy, 0.8f); }},
      {5, 3, [](DuckScreen& s) { EXPECT_EQ(s.g().fl_energy, 1); }},
      {6, 2, [](DuckScreen& s) { EXPECT_GT(s.g().in_shield, 490); }},
      {7, 2, [](DuckScreen& s) { EXPECT_EQ(s.g().in_fire_interval, 5); }},
      {8, 2, [](DuckScreen& s) { EXPECT_GT(s.g().in_power_bullet, 390); }},
      {9, 2, [](DuckScreen& s) { EXPECT_TRUE(s.g().bo_speed_run); }},
      {10, 2, [](DuckScreen& s) { EXPECT_EQ(s.duck().scale.x, 0.5f); }},
      {11, 2, [](DuckScreen& s) { EXPECT_NE(s.app.find("dagger2"), nullptr); }},
      {12, 2, [](DuckScreen& s) { EXPECT_EQ(s.g().in_hearts[0], 1); }},
      {16, 2, [](DuckScreen& s) { EXPECT_EQ(s.g().in_hearts[4], 1); }},
      {17, 2, [](DuckScreen& s) { EXPECT_EQ(s.collector().radius(), 200); }},
  };
  for (const Case& c : cases) {
    Still s;
    // Half a bar leaves room to see a gain: kind 4 adds 0.3 to reach 0.8, and kind 5 fills it.
    // From a full bar neither would show.
    s.g().fl_energy = 0.5f;
    s.pickup(c.kind, kDuck);
    s.app.frames(2);
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    EXPECT_EQ(s.g().score, c.points);
    EXPECT_EQ(s.count("dropitem"), 0);
    c.check(s);
  }
}

TEST(DuckPickups, TheDrawGivesEveryKindButTheUnusedOne) {
  std::map<int, int> seen;
  Random r;
  // draw_item takes its random source as a function, so the draw is tried without a screen or a
  // block.
  for (int i = 0; i < 20000; ++i) ++seen[c_game_duck_block::draw_item([&](int a, int b) { return r.range(a, b); })];
  EXPECT_EQ(seen.count(5), 0u);
  for (int k : {0, 1, 2, 3, 4, 6, 11, 12, 17}) EXPECT_GT(seen[k], 0) << k;
  // Kinds 0 and 1 together take 50 of 60 draws, about 16667 of 20000. The spread of such a count
  // is about 53, so a margin of 400 does not fail by chance.
  EXPECT_NEAR(seen[0] + seen[1], 20000 * 50 / 60.0, 400);
}

TEST(DuckCollector, DrawsPickupsInFromItsRadiusAndTheMagnetWidensIt) {
  Still s;
  // 150 units away is outside the normal radius but inside the magnet's 200, so only the magnet
  // can make the difference.
  auto& far = s.pickup(0, kDuck + Vec3{150, 0, 0});
  s.app.frames(3);
  EXPECT_EQ(far.g_t, nullptr);
  s.g().f_item(c_game_duck::item_magnet);
  s.app.frames(3);
  EXPECT_EQ(far.g_t, &s.duck());
  // A pickup normally hangs under g_move. Once drawn it moves to the screen's root, so that it
  // follows the duck and no longer the moving field.
  EXPECT_EQ(far.object().parent(), &s.app.engine().screen().root());
  s.app.frames(30);
  EXPECT_EQ(s.count("dropitem"), 0);
  EXPECT_EQ(s.g().score, 1);
  s.app.frames(400);
  // The magnet has run out and the radius is back at its starting value.
  EXPECT_EQ(s.collector().radius(), s.g().fl_init_itemcoll);
}

TEST(DuckCollector, OnlyTheCollectorDrawsPickupsNotAnotherPickup) {
  Still s;
  Vec3 away{200, 100, 0};
  auto& a = s.pickup(0, away);
  // The two are only 10 apart, so they touch each other, but about 450 units from the duck, well
  // out of the collector's reach.
  auto& b = s.pickup(1, away + Vec3{10, 0, 0});
  s.app.frames(3);
  EXPECT_EQ(a.g_t, nullptr);
  EXPECT_EQ(b.g_t, nullptr);
  EXPECT_EQ(a.object().parent(), s.g().g_move);
}

TEST(DuckGrowth, ABlockGrowsAPairEvery30FramesUpToItsCount) {
  // A growth of n ends at 1 + 2 x (n - 1) blocks: 3 gives 5, and 5 gives 9. Both 0 and 1 leave the
  // block alone.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 5}, {5, 9}};
  for (auto [grow, blocks] : cases) {
    Still s;
    s.block(2, {200, 300, 0}, 0, grow);
    // Twelve intervals, though the longest case needs only four, so growth past the limit would
    // show.
    s.app.frames(30 * 12);
    EXPECT_EQ(s.count("block2"), blocks) << grow;
  }
  Still s;
  s.block(2, {200, 300, 0}, 0, 3);
  s.app.frames(31);
  EXPECT_EQ(s.count("block2"), 3);
  auto ys = std::vector<float>{};
  s.app.engine().screen().each([&](SceneObject& o) {
    if (o.name == "block2") ys.push_back(o.world_position().y);
  });
  // The order in which the screen visits its objects is not relied on. The first pair sits 50
  // above and 50 below the block at 300.
  std::sort(ys.begin(), ys.end());
  EXPECT_EQ(ys, (std::vector<float>{250, 300, 350}));
}

TEST(DuckBreaking, BulletsWearBlocksDownByKind) {
  // Kinds 1, 3 and 5 take as many shots as their number; 6 and 9 break at the first.
  const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {5, 5}, {6, 1}, {9, 1}};
  for (auto [kind, shots] : cases) {
    Still s;
    auto& b = s.block(kind, {200, 300, 0});
    // The shots wait far from the block and their touch is called by hand, so the number of hits
    // is exact. Each hit uses a fresh shot, and this one is kept for the last.
    SceneObject* shot = s.app.engine().instantiate("prefab/duck/dagger0", {-400, -400, 0}, {});
    for (int i = 0; i < shots - 1; ++i) {
      SceneObject* one = s.app.engine().instantiate("prefab/duck/dagger0", {-400, -400, 0}, {});
      one->get<c_dagger_duck>()->on_trigger(b.object());
    }
    EXPECT_FALSE(b.object().removed()) << kind;
    shot->get<c_dagger_duck>()->on_trigger(b.object());
    EXPECT_TRUE(b.object().removed()) << kind;
    // The pay follows the kind and not the shots: kind 9 breaks at once and still pays 9.
    EXPECT_EQ(s.g().score, kind);
  }
}

TEST(DuckBreaking, AShotFliesToItsBlockAndIsGone) {
  Still s;
  // Almost level with the hovering duck, so a shot fired straight ahead meets it.
  s.block(1, {0, 296, 0});
  s.g().f_fire(0);
  s.app.frames(30);
  EXPECT_EQ(s.count("block1"), 0);
  EXPECT_EQ(s.count("dagger0"), 0);
  EXPECT_EQ(s.g().score, 1);
}

TEST(DuckBreaking, ABlockBrokenTwiceInOneFramePaysOnce) {
  Still s;
  auto& b = s.block(4, {200, 300, 0});
  b.f_destroy();
  b.f_destroy();
  // The broken block still exists until the frame ends, so the second call does reach it; paying
  // twice would give 8.
  EXPECT_EQ(s.g().score, 4);
}

TEST(DuckBreaking, ABombClearsEveryBlockEachPlayerGettingTheirOwnPoints) {
  Still s({.gametype = 2});
  s.block(2, {200, 300, 0});
  s.block(3, {250, 300, 0});
  // Player 2's field lies 5100 units to the right of player 1's, so this block is at 100 within
  // it.
  s.block(5, {5200, 300, 0}, 1);
  // A pickup is a c_game_duck_block as well, so the bomb has to tell it from a block and leave it.
  auto& pick = s.pickup(0, {300, 300, 0});
  SceneObject* bomb = s.app.engine().instantiate("prefab/duck/dagger2", {-400, -400, 0}, {});
  bomb->get<c_dagger_duck>()->type = c_dagger_duck::bomb;
  // Touching one block is enough to clear them all. Player 1 gets 2 + 3 and player 2 gets 5.
  bomb->get<c_dagger_duck>()->on_trigger(*s.app.find("block2"));
  EXPECT_EQ(s.count("block"), 0);
  EXPECT_FALSE(pick.object().removed());
  EXPECT_EQ(s.g(0).score, 5);
  EXPECT_EQ(s.g(1).score, 5);
  EXPECT_NE(s.app.find("p_exp02"), nullptr);
}

TEST(DuckBreaking, BlocksLeaveAtTheLeftOfTheirPlayersView) {
  Still s({.gametype = 2});
  SceneObject& a = s.block(1, {-590, 300, 0}).object();
  SceneObject& b = s.block(1, {4510, 300, 0}, 1).object();
  s.app.frames(1);
  EXPECT_EQ(s.count("block1"), 2);
  // The limit lies between -590 and -601 for player 1. Player 2's values are the same two shifted
  // by 5100: 4510 stays and 4499 goes.
  a.set_world_position({-601, 300, 0});
  b.set_world_position({4499, 300, 0});
  s.app.frames(1);  // gone, and freed at the end of the frame
  EXPECT_EQ(s.count("block1"), 0);
}

}  // namespace
}  // namespace pv::test
