// Bullet contacts by type, block damage and drops, the cage, clearing, and pickups.
#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

// Mode 1: two player tanks, and the score counts.
struct Arena : ZezaScreen {
  // The rolled blocks are cleared away so that only the blocks a test places itself can affect its
  // result.
  Arena() : ZezaScreen({.gametype = 1}) { clear_arena(); }
  int score() { return cam().score; }
};

// A block starts with 6 energy. A player's bullet takes its power, so 0.5 needs 12 hits and 2
// needs 3. A computer's bullet takes 3 whatever its power, hence 2 hits for both 0.5 and 9.
TEST(ZezaBullet, BlockHitsNeededByShooter) {
  struct Case {
    int p;
    float power;
    int hits;
  } cases[] = {{0, 0.5f, 12}, {1, 0.5f, 12}, {0, 2, 3}, {4, 0.5f, 2}, {4, 9, 2}};
  for (const Case& c : cases) {
    Arena s;
    c_game_zezaduduvo_cube& cube = s.block(3, 3);
    int hits = 0;
    // The limit of 50 ends the loop with a failed count, should a block not break.
    while (!cube.destroyed() && hits < 50) {
      // Each hit needs a new bullet, because a normal one is removed by its first block.
      s.bullet(0, c.p, c.power).f_coll(cube.object());
      ++hits;
    }
    EXPECT_EQ(hits, c.hits) << "p " << c.p << " power " << c.power;
    // The block at offset (3, 3) must also leave the grid at index 15, so that the cell counts as
    // free again.
    EXPECT_EQ(s.cam().block_at(15, 15), nullptr);
  }
}

TEST(ZezaBullet, EachTypeOnABlock) {
  struct Case {
    int type, p;
    float energy_after;
    bool bullet_stays;
  } cases[] = {{0, 0, 5.5f, false}, {1, 0, 6, false}, {1, 4, 3, false}, {4, 0, -4, true}};
  for (const Case& c : cases) {
    Arena s;
    c_game_zezaduduvo_cube& cube = s.block(3, 3);
    c_bullet& b = s.bullet(c.type, c.p);
    b.f_coll(cube.object());
    EXPECT_FLOAT_EQ(cube.energy, c.energy_after) << c.type << "/" << c.p;
    EXPECT_EQ(!b.object().removed(), c.bullet_stays) << c.type;
  }
}

TEST(ZezaBullet, ANormalHitOnATankDamagesItAndScoresForThePlayer) {
  Arena s;
  c_bullet& b = s.bullet(0, 0, 2);
  b.f_coll(s.tank(1));
  EXPECT_EQ(s.g(1).energy(), 8);
  EXPECT_EQ(s.score(), 10);  // no side check: player 1's bullet hurts player 2 in the mission too
  EXPECT_TRUE(s.cam().bo_camshake);
  EXPECT_TRUE(b.object().removed());
  // Shooter 4 is a computer unit, so the hit does its damage but the score stays at 10.
  s.bullet(0, 4, 2).f_coll(s.tank(1));  // a computer's bullet scores nothing
  EXPECT_EQ(s.score(), 10);
}

TEST(ZezaBullet, AParalysisBulletStunsATankWithoutDamage) {
  Arena s;
  s.bullet(1, 1).f_coll(s.tank(0));
  EXPECT_EQ(s.g(0).energy(), 10);
  // The stun shows in in_electric alone; energy stays at the full 10.
  EXPECT_EQ(s.g(0).in_electric, 200);
}

TEST(ZezaBullet, AShieldSwallowsTheBulletAfterItsContactPoints) {
  Arena s;
  s.g(1).f_shield(500);
  c_bullet& laser = s.bullet(4, 0);
  laser.f_coll(s.tank(1));
  EXPECT_EQ(s.g(1).energy(), 10);
  // The laser still earns its 60 for touching a tank. The shield then cancels the damage and
  // removes even this bullet, which otherwise passes through tanks.
  EXPECT_EQ(s.score(), 60);
  EXPECT_TRUE(laser.object().removed());
}

TEST(ZezaBullet, TheLaserPassesThroughEverythingAndHurtsEachTankByFive) {
  Arena s;
  c_game_zezaduduvo_cube& cube = s.block(2, 2);
  c_bullet& other = s.bullet(0, 1);
  c_bullet& laser = s.bullet(4, 0);
  laser.f_coll(s.tank(1));
  EXPECT_EQ(s.g(1).energy(), 5);
  // A tank contact leaves the laser's power at 5. The value is set again at the next contact, so
  // the order of targets does not weaken it.
  EXPECT_EQ(laser.fl_power, 5);
  laser.f_coll(cube.object());  // 10 again at the next contact: the block breaks
  EXPECT_TRUE(cube.destroyed());
  laser.f_coll(other.object());
  EXPECT_TRUE(other.object().removed());
  // This is the shooter's own tank, since the laser was fired as player 0. It is hurt and scored
  // like any other.
  laser.f_coll(s.tank(0));
  EXPECT_EQ(s.g(0).energy(), 5);
  EXPECT_FALSE(laser.object().removed());
  // In order: 60 for the first tank, 1 for the block, 2 for each shooter when the bullets meet,
  // and 60 for the second tank, 125 in all.
  EXPECT_EQ(s.score(), 60 + 1 + 2 + 2 + 60);
}

TEST(ZezaBullet, TwoBulletsThatMeetRemoveEachOtherAndBothShootersScore) {
  Arena s;
  c_bullet& a = s.bullet(0, 0);
  c_bullet& b = s.bullet(0, 1);
  a.f_coll(b.object());
  // Contact is reported to both bullets. Were the second report handled too, the score would be 8
  // instead of 4.
  b.f_coll(a.object());  // delivered after: the removed bullet handles nothing
  EXPECT_TRUE(a.object().removed());
  EXPECT_TRUE(b.object().removed());
  EXPECT_EQ(s.score(), 4);
}

TEST(ZezaBullet, BarriersAndPickupsLetBulletsFlyOn) {
  Arena s;
  SceneObject* bari = s.engine().instantiate("prefab/zezaduduvo/bari/bari0", {0, 0, 0}, {0, 0, 0});
  SceneObject* item = s.engine().instantiate("prefab/zezaduduvo/item/item3", {300, 0, 0}, {0, 0, 0});
  c_bullet& b = s.bullet(0, 0);
  b.f_coll(*bari);
  b.f_coll(*item);
  EXPECT_FALSE(b.object().removed());
  EXPECT_EQ(s.score(), 0);
  // Counts the lifetime to the frame: the bullet is still there after 320 and gone after 321,
  // though it met a barrier and a pickup first.
  s.app.frames(320);
  EXPECT_EQ(s.count("bullet0"), 1);
  s.app.frames(1);
  EXPECT_EQ(s.count("bullet0"), 0);  // its lifetime is over
}

TEST(ZezaBullet, AClearingBulletOnATankBreaksTheBlocksAroundItAndSparesTheTank) {
  Arena s;
  s.place(s.tank(1), 0, 800);
  // The tank is in cell (0, 8). These three blocks are at most two cells away on either axis,
  // while (3, 8) is three away and must survive.
  std::vector<c_game_zezaduduvo_cube*> near{&s.block(2, 8), &s.block(-2, 6), &s.block(1, 10)};
  c_game_zezaduduvo_cube& far = s.block(3, 8);
  s.bullet(3, 0).f_coll(s.tank(1));
  for (auto* c : near) EXPECT_TRUE(c->destroyed());
  EXPECT_FALSE(far.destroyed());
  EXPECT_EQ(s.g(1).energy(), 10);
  EXPECT_EQ(s.score(), 10 + 10);
}

TEST(ZezaBullet, ADestroyedBlockIsRemovedAndRolledForOnlyOnce) {
  Arena s;
  c_game_zezaduduvo_cube& cube = s.block(3, 3, "cube1");  // kind 1: always drops
  ASSERT_EQ(cube.type, 1);
  // The burst breaks it and the clearing bullet's own contact reaches it in the same call.
  s.bullet(3, 0).f_coll(cube.object());
  c_bullet& late = s.bullet(0, 0);
  late.f_coll(cube.object());
  // The burst took 20 from the block's 6, leaving -14. Contacts after that must leave the energy
  // alone, or the block could be removed and drop its item a second time.
  EXPECT_EQ(cube.energy, 6 - 20);  // the late contact took nothing more
  s.app.frames(1);
  EXPECT_EQ(s.count("item"), 1);
}

TEST(ZezaBullet, ABlocksKindIsTheSmallestNumberInItsName) {
  Arena s;
  // The smallest digit counts, not the smallest whole number: 24_13 holds 2, 4, 1 and 3, so its
  // kind is 1. For 3_24 it is 2, and for 0_17 it is 0.
  EXPECT_EQ(s.block(-12, 1, "cube24_13").type, 1);
  EXPECT_EQ(s.block(-12, 2, "cube3_24").type, 2);
  EXPECT_EQ(s.block(-12, 3, "cube0_17").type, 0);
}

TEST(ZezaCage, ABlockBulletWallsInEveryTankOfItsFiveByFiveAndKeepsOldBlocks) {
  Arena s;
  // The tank hit, and another two cells away on the side the old window missed.
  s.place(s.tank(0), 0, 0);
  // Position (230, -210) rounds to offset (2, -2), index (14, 10), a corner of the five by five
  // around index (12, 12).
  s.place(s.tank(1), 230, -210);
  c_game_zezaduduvo_cube& old = s.block(-2, 2);
  old.energy = 3;
  s.bullet(2, 0).f_coll(s.tank(0));
  c_cam_zezaduduvo& m = s.cam();
  EXPECT_EQ(m.block_at(12, 12), nullptr);
  EXPECT_EQ(m.block_at(14, 10), nullptr);
  EXPECT_EQ(s.tank(1).position.x, 200);  // moved onto its cell's centre
  EXPECT_EQ(s.tank(1).position.z, -200);
  // The cage fills only free cells. The old block must still be the same object with its reduced
  // energy, not a fresh one with 6.
  EXPECT_EQ(m.block_at(10, 14)->get<c_game_zezaduduvo_cube>(), &old);
  EXPECT_EQ(old.energy, 3);
  int blocks = 0;
  for (int i = 10; i <= 14; ++i)
    for (int j = 10; j <= 14; ++j) blocks += m.block_at(i, j) != nullptr;
  // 25 cells less the two that hold tanks; the old block is among the 23.
  EXPECT_EQ(blocks, 23);
  EXPECT_EQ(m.block_at(15, 12), nullptr);
  EXPECT_EQ(s.score(), 10 + 10);
}

TEST(ZezaCage, TheCageStopsAtTheArenasEdge) {
  Arena s;
  // The corner is index (0, 0), so the five by five from -2 to 2 is cut down to 0 to 2 on both
  // axes: nine cells, the corner block's own included.
  s.bullet(2, 4).f_coll(s.block(-12, -12).object());  // the corner block itself
  int blocks = 0;
  for (int i = 0; i <= 2; ++i)
    for (int j = 0; j <= 2; ++j) blocks += s.cam().block_at(i, j) != nullptr;
  EXPECT_EQ(blocks, 9);
}

TEST(ZezaPickup, EachKindActsOnTheTankWithinItsCap) {
  Arena s;
  c_game_zezaduduvo& g = s.g(0);
  // Brings the energy down to 1, so the healing kinds have something to restore and can be seen to
  // stop at 10.
  g.f_energy(-9);
  struct Case {
    int kind, points;
  } cases[] = {{0, 20}, {3, 40}, {4, 50}, {2, 30}, {1, 40}, {5, 80}, {6, 0}, {7, 80}};
  for (const Case& c : cases) EXPECT_EQ(c_game_zezaduduvo_item::f_apply(c.kind, g), c.points) << c.kind;
  EXPECT_EQ(g.energy(), 10);
  EXPECT_EQ(g.in_shield, 500);
  EXPECT_EQ(g.fl_tank_speed, 2);
  // Each value is set close to its limit, so that one more pickup reaches it. Three stop at an
  // upper limit, but in_gun_speed falls and stops at 5.
  g.fl_tank_speed = 14.5f;
  g.fl_bullet_speed = 98000;
  g.fl_power = 8.8f;
  g.in_gun_speed = 7;
  for (int k : {1, 5, 6, 7}) c_game_zezaduduvo_item::f_apply(k, g);
  EXPECT_EQ(g.fl_tank_speed, 15);
  EXPECT_EQ(g.fl_bullet_speed, 100000);
  EXPECT_EQ(g.fl_power, 9);
  EXPECT_EQ(g.in_gun_speed, 5);
}

TEST(ZezaPickup, APlayersPickScoresAndAUnitsDoesNot) {
  Arena s;
  SceneObject* a = s.engine().instantiate("prefab/zezaduduvo/item/item4", {0, 0, 0}, {0, 0, 0});
  SceneObject* b = s.engine().instantiate("prefab/zezaduduvo/item/item0", {0, 0, 0}, {0, 0, 0});
  // Gives the pickups a frame to set themselves up before they are touched.
  s.app.frames(1);
  s.g(1).f_energy(-5);
  a->get<c_game_zezaduduvo_item>()->f_coll(s.tank(1));
  EXPECT_EQ(s.g(1).energy(), 10);
  EXPECT_EQ(s.score(), 50);
  EXPECT_TRUE(a->removed());
  s.cam().in_ladybug_max = 1;
  s.cam().f_makeai("ladybug");
  SceneObject* bug = s.cam().l_ladybugs.at(0);
  s.app.frames(1);
  auto* item = b->get<c_game_zezaduduvo_item>();
  item->f_coll(*bug);
  // The unit's pick is recorded as p 1, yet the score stays at the 50 earned by the player's pick.
  EXPECT_EQ(item->p, 1);
  EXPECT_EQ(s.score(), 50);
  EXPECT_TRUE(b->removed());
}

TEST(ZezaPickup, AnExplodingUnitDropsOneOfItsFivePickups) {
  Arena s;
  s.cam().in_ladybug_max = 1;
  s.cam().f_makeai("ladybug");
  SceneObject* bug = s.cam().l_ladybugs.at(0);
  s.app.frames(1);
  bug->get<c_game_zezaduduvo>()->f_exp();
  s.app.frames(1);
  nlohmann::json names = s.cmd({{"cmd", "find"}, {"prefix", "item"}})["names"];
  ASSERT_EQ(names.size(), 1u);
  std::string n = names[0];
  // The last character of the name is the pickup's kind, and a unit may drop only 1, 4, 5, 6 or 7.
  EXPECT_NE(std::string("14567").find(n.back()), std::string::npos) << n;
  EXPECT_EQ(s.score(), 25);
}

}  // namespace
}  // namespace pv::test
