// The arena builders: border rolls, core layouts, the barrier and the cells they keep free.
#include <deque>
#include <random>

#include <gtest/gtest.h>

#include "games/zezaduduvo/ArenaPlan.h"

namespace pv::test {
namespace {

using Fill = ArenaPlan::Fill;

// Rolls come from the script first, then from a seeded generator.
struct Rolls {
  // Scripted values make a plan predictable roll by roll, so a script must follow the exact order
  // in which the plan draws. Once it runs out, the seed keeps the remaining rolls repeatable.
  explicit Rolls(std::deque<int> script, unsigned seed = 1) : script(std::move(script)), gen(seed) {}
  ArenaPlan::Draw draw() {
    // The function keeps a pointer to this object, so the Rolls must outlive the plan that draws
    // from it. It also means a script replaced later is seen by the next draw.
    return [this](int a, int b) {
      if (!script.empty()) {
        int v = script.front();
        script.pop_front();
        // A scripted value outside the asked range fails the test, which shows up a script that
        // has slipped out of step with the plan's draws.
        EXPECT_TRUE(v >= a && v <= b) << v << " outside " << a << ".." << b;
        return v;
      }
      return std::uniform_int_distribution<int>(a, b)(gen);
    };
  }
  std::deque<int> script;
  std::mt19937 gen;
};

int count(const ArenaPlan& plan, Fill f) {
  int n = 0;
  for (int ix = 0; ix < arena::size; ++ix)
    for (int iz = 0; iz < arena::size; ++iz) n += plan.at(ix, iz) == f;
  return n;
}

TEST(ArenaBorder, EachRollLeavesItsOwnNumberOfBorderBlocks) {
  // The ring of a 25 x 25 grid has 4 * 24 = 96 cells. Roll 2 opens 11 cells a side and leaves 52;
  // roll 3 keeps 13 a side, also 52.
  struct Case {
    int roll, blocks;
  } cases[] = {{0, 0}, {1, 96}, {2, 96 - 4 * 11}, {3, 4 * 13}};
  for (const Case& c : cases) {
    Rolls r({c.roll});
    ArenaPlan plan(2, r.draw());
    plan.f_makecube_bound();
    EXPECT_EQ(count(plan, Fill::border), c.blocks) << "roll " << c.roll;
    // A border cell without a block is marked held, so the two counts together cover the ring.
    // Roll 0 makes no border and holds no cells.
    EXPECT_EQ(count(plan, Fill::border) + count(plan, Fill::held), c.roll == 0 ? 0 : 96) << "roll " << c.roll;
  }
}

TEST(ArenaBorder, RollFourDropsEachBlockOnItsOwnCoin) {
  std::deque<int> script{4};
  // The leading 4 picks the border kind, then each ring cell draws one coin. Every third coin from
  // k = 0 to 93 is a 0, which makes 32 openings and leaves 64 blocks.
  for (int k = 0; k < 96; ++k) script.push_back(k % 3 == 0 ? 0 : 1);  // 0 removes
  Rolls r(script);
  ArenaPlan plan(2, r.draw());
  plan.f_makecube_bound();
  EXPECT_EQ(count(plan, Fill::held), 32);
  EXPECT_EQ(count(plan, Fill::border), 64);
}

TEST(ArenaBorder, BlocksAreNamedAfterTheirCellAndTheirKindComesFromThatName) {
  EXPECT_EQ(ArenaPlan::block_name(Fill::border, 0, 17), "cube0_17");
  EXPECT_EQ(ArenaPlan::block_name(Fill::plain, 5, 5), "cube0");
  EXPECT_EQ(ArenaPlan::block_name(Fill::item, 5, 5), "cube1");
  EXPECT_EQ(ArenaPlan::block_template(Fill::item), "prefab/zezaduduvo/cube/cube1");
  EXPECT_EQ(ArenaPlan::block_template(Fill::border), "prefab/zezaduduvo/cube/cube0");
}

TEST(ArenaBorder, OpenedCellsStayEmptyThroughTheCoreAndAfterwards) {
  // Border 2 opens ix 0, iz 7..17; a blob centred at (-9, 0) would reach ix 0, iz 9..15.
  Rolls r({2, 4, -9, 0, -9, 0, -9, 0, -9, 0, -9, 0, 3});
  ArenaPlan plan(2, r.draw());
  plan.build();
  for (int iz = 9; iz <= 15; ++iz) EXPECT_EQ(plan.at(0, iz), Fill::empty) << iz;
  EXPECT_EQ(plan.at(1, 12), Fill::plain);  // the blob itself did grow there
  // Held marks only matter while the core is being laid; after build() those cells read as plain
  // empty ones.
  EXPECT_EQ(count(plan, Fill::held), 0);
}

TEST(ArenaCore, ConcentricSquaresAlwaysEndWithAnItemBlockAtTheCentre) {
  for (unsigned seed = 1; seed <= 30; ++seed) {
    // Border 0 and core 1 are fixed, and the seed decides the rest. The two steps are called
    // directly instead of build(), because a barrier rolled at the centre would clear the item
    // block again.
    Rolls r({0, 1}, seed);
    ArenaPlan plan(0, r.draw());
    plan.f_makecube_bound();
    plan.f_makecube_core();
    EXPECT_EQ(plan.at(12, 12), Fill::item) << seed;
  }
}

TEST(ArenaCore, AClusterAtAnOccupiedCentrePlacesNothing) {
  // Two clusters at the same centre: the second finds it taken.
  std::deque<int> script{0, 0, 3, 3, 0, 3, 3, 1};
  for (int k = 0; k < 18; ++k) script.insert(script.end(), {10, 10, 1});  // the rest at one far spot
  Rolls r(script);
  ArenaPlan plan(2, r.draw());
  plan.f_makecube_bound();
  plan.f_makecube_core();
  // Offset 3 is index 15. The second cluster drew d = 1 and would have made this block plain.
  EXPECT_EQ(plan.at(15, 15), Fill::item);  // the first, item block (d = 0), kept
  EXPECT_EQ(plan.at(14, 14), Fill::plain);
  EXPECT_EQ(count(plan, Fill::item), 1);
  // Nine blocks from the first triple and nine from the first one at offset (10, 10). The 17 that
  // follow there find their centre taken.
  EXPECT_EQ(plan.blocks(), 18);  // two full 3 x 3 clusters
}

TEST(ArenaCore, NoLayoutEverPutsABlockOnATankStartCell) {
  for (int mode : {0, 2, 4})
    for (int core = 0; core <= 4; ++core)
      for (unsigned seed = 1; seed <= 12; ++seed) {
        // Only border and core are scripted, so the seed varies the layout and the barrier: 3
        // modes, 5 cores and 12 seeds give 180 plans.
        Rolls r({1, core}, seed);
        ArenaPlan plan(mode, r.draw());
        plan.build();
        for (const arena::Cell& s : ArenaPlan::starts(mode)) {
          // Start cells are offsets around the centre, while at() takes grid indices; adding half
          // converts them. Offset (0, 8) becomes index (12, 20).
          EXPECT_EQ(plan.at(s.ix + arena::half, s.iz + arena::half), Fill::empty)
              << "mode " << mode << " core " << core << " seed " << seed;
          EXPECT_TRUE(plan.f_checktankpos(s.ix, s.iz));
        }
      }
}

TEST(ArenaCore, ModesZeroToTwoReserveBothStartCells) {
  EXPECT_EQ(ArenaPlan::starts(0).size(), 2u);
  EXPECT_EQ(ArenaPlan::starts(3).size(), 4u);
  Rolls r({0});
  ArenaPlan plan(0, r.draw());
  EXPECT_TRUE(plan.f_checktankpos(0, 8));
  // (8, 8) is a start cell only where four tanks play, so mode 0 leaves it open to blocks.
  EXPECT_FALSE(plan.f_checktankpos(8, 8));
}

TEST(ArenaBarrier, ItsNineCellsHoldNoBlockAndItsRollThreeMeansNone) {
  // A blob fills the middle; the barrier centred there clears its nine cells.
  Rolls r({1, 4, 0, 0, 1, 1, -1, -1, 2, 2, -2, -2, 1, 0, 0});
  ArenaPlan plan(2, r.draw());
  plan.build();
  EXPECT_EQ(plan.barrier_roll(), 1);
  EXPECT_EQ(plan.barrier_centre(), (arena::Cell{0, 0}));
  for (const arena::Cell& c : plan.v_barri()) EXPECT_EQ(plan.at(c.ix, c.iz), Fill::empty) << c.ix << "," << c.iz;
  EXPECT_EQ(plan.at(10, 12), Fill::plain);  // the blob around it stays
  // The barrier centre is an offset, but v_barri holds grid indices. Centre (0, 0) is index (12,
  // 12), so the nine cells run from 11 to 13 on both axes.
  EXPECT_EQ(plan.v_barri()[0], (arena::Cell{11, 11}));
  EXPECT_EQ(plan.v_barri()[1], (arena::Cell{11, 12}));  // x, then z
  Rolls none({0, 0});
  ArenaPlan open(2, none.draw());
  open.f_makecube_bound();
  // The border step used only the first 0. Replacing the script makes the barrier draw a 3 next,
  // whatever was left over.
  none.script = {3};
  open.f_makebarri();
  EXPECT_EQ(open.barrier_roll(), 3);
  for (const arena::Cell& c : open.v_barri()) EXPECT_EQ(c, (arena::Cell{0, 0}));
}

TEST(ArenaGrid, CellsOfAPositionRoundHalvesToTheEvenNeighbour) {
  EXPECT_EQ(arena::round_even(2.5f), 2);
  EXPECT_EQ(arena::round_even(3.5f), 4);
  EXPECT_EQ(arena::round_even(-2.5f), -2);
  EXPECT_EQ(arena::round_even(-2.6f), -3);
  EXPECT_EQ(arena::cell_of(-1200, 1200), (arena::Cell{0, 24}));
  // Positions are divided by the cell width of 100, rounded and shifted by 12. 250 gives 2.5,
  // rounds to 2 and becomes 14; -49 gives -0.49, rounds to 0 and becomes 12.
  EXPECT_EQ(arena::cell_of(250, -49), (arena::Cell{14, 12}));
}

}  // namespace
}  // namespace pv::test
