// The sweep broadphase against a brute-force check: after every pass the pair cache holds
// exactly the overlapping bounds that their groups let meet, however the bounds moved, grew,
// jumped across the axis or went; box queries and rays see every bound they touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "platform/physics/SweepBroadphase.h"

namespace pv {
namespace {

using IdPair = std::pair<int, int>;

struct Box {
  btVector3 low, high;
  int group, mask;
  btBroadphaseProxy* proxy = nullptr;
};

bool overlap(const Box& a, const Box& b) {
  return a.low.x() <= b.high.x() && b.low.x() <= a.high.x() && a.low.y() <= b.high.y() && b.low.y() <= a.high.y() &&
         a.low.z() <= b.high.z() && b.low.z() <= a.high.z();
}

std::set<IdPair> expected(const std::vector<Box>& boxes) {
  std::set<IdPair> out;
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box &a = boxes[i], &b = boxes[j];
      if ((a.group & b.mask) && (b.group & a.mask) && overlap(a, b))
        out.insert(std::minmax(a.proxy->m_uniqueId, b.proxy->m_uniqueId));
    }
  return out;
}

std::set<IdPair> cached(SweepBroadphase& bp) {
  std::set<IdPair> out;
  btBroadphasePairArray& pairs = bp.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i)
    out.insert(std::minmax(pairs[i].m_pProxy0->m_uniqueId, pairs[i].m_pProxy1->m_uniqueId));
  return out;
}

struct Collect : btBroadphaseRayCallback {
  std::set<int> seen;
  bool process(const btBroadphaseProxy* p) override { return seen.insert(p->m_uniqueId).second; }
};

class SweepBroadphaseTest : public ::testing::Test {
protected:
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  SweepBroadphase bp;
  std::vector<Box> boxes;
  std::mt19937 rng{7};

  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

  void add(const btVector3& centre, float half, int group, int mask) {
    btVector3 h(half, half, half);
    Box b{centre - h, centre + h, group, mask};
    b.proxy = bp.createProxy(b.low, b.high, 0, nullptr, group, mask, &dispatcher);
    boxes.push_back(b);
  }
  void move(Box& b, const btVector3& by) {
    b.low += by;
    b.high += by;
    bp.setAabb(b.proxy, b.low, b.high, &dispatcher);
  }
};

TEST_F(SweepBroadphaseTest, PairsAreTheOverlapsTheGroupsAllowThroughMovesJumpsAndRemovals) {
  // Three kinds as the physics uses them: statics meet movers only, movers meet all, idle meet nothing.
  const int kinds[3][2] = {{1, 2}, {2, 3}, {2, 0}};
  for (int i = 0; i < 120; ++i) {
    const int* k = kinds[i % 3];
    add({uniform(-300, 300), uniform(-20, 20), uniform(-600, 600)}, uniform(5, 40), k[0], k[1]);
  }
  for (int pass = 0; pass < 60; ++pass) {
    for (Box& b : boxes) {
      if (b.group == 1) continue;
      // Mostly small steps; now and then a jump across the field or a bound that grows.
      btVector3 step(uniform(-12, 12), uniform(-2, 2), uniform(-25, 25));
      if (uniform(0, 1) < 0.03f) step = btVector3(uniform(-500, 500), 0, uniform(-900, 900));
      move(b, step);
      if (uniform(0, 1) < 0.02f) {
        b.high += btVector3(60, 60, 60);
        bp.setAabb(b.proxy, b.low, b.high, &dispatcher);
      }
    }
    if (pass % 10 == 5) {
      bp.destroyProxy(boxes[pass].proxy, &dispatcher);
      boxes.erase(boxes.begin() + pass);
      add({uniform(-300, 300), 0, uniform(-600, 600)}, 30, 2, 3);
    }
    bp.calculateOverlappingPairs(&dispatcher);
    ASSERT_EQ(cached(bp), expected(boxes)) << "pass " << pass;
  }
}

TEST_F(SweepBroadphaseTest, PairsInBandsAreThePairsOfTheWholeSpreadAWideBoundAmongThem) {
  // As in the throwing game: two crowded fields side by side on one level, the bounds crossing
  // band edges as they fly; now and then a bound as wide as a field, which widens every band.
  for (int i = 0; i < 300; ++i) {
    float field = i % 2 ? 1500.0f : 0.0f;
    add({field + uniform(-300, 300), 10, uniform(-200, 1200)}, 16, 2, i % 3 ? 3 : 2);
  }
  for (int pass = 0; pass < 40; ++pass) {
    for (Box& b : boxes) move(b, btVector3(uniform(-3, 3), 0, uniform(-8, -4)));
    if (pass == 10) add({700, 10, 500}, 900, 1, 2);
    if (pass == 25) {
      bp.destroyProxy(boxes.back().proxy, &dispatcher);
      boxes.pop_back();
    }
    bp.calculateOverlappingPairs(&dispatcher);
    ASSERT_EQ(cached(bp), expected(boxes)) << "pass " << pass;
  }
}

TEST_F(SweepBroadphaseTest, BoxQueriesAndRaysSeeEveryBoundTheyTouch) {
  for (int i = 0; i < 80; ++i) add({uniform(-300, 300), uniform(-50, 50), uniform(-300, 300)}, uniform(5, 30), 2, 3);
  bp.calculateOverlappingPairs(&dispatcher);
  // A box query.
  Box query{{-60, -60, -60}, {90, 60, 40}, 0, 0};
  Collect in_box;
  bp.aabbTest(query.low, query.high, in_box);
  std::set<int> want;
  for (const Box& b : boxes)
    if (overlap(b, query)) want.insert(b.proxy->m_uniqueId);
  EXPECT_EQ(in_box.seen, want);
  // A ray along -x (against the sweep's order) with a swept sphere of radius 10: every bound
  // within 10 of the segment is offered.
  btVector3 from(280, 5, 12), to(-280, 5, 12);
  Collect ray;
  btVector3 dir = (to - from).normalized();
  ray.m_rayDirectionInverse = btVector3(dir.x() == 0 ? BT_LARGE_FLOAT : 1 / dir.x(), BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  ray.m_signs[0] = ray.m_rayDirectionInverse[0] < 0;
  ray.m_signs[1] = ray.m_signs[2] = 0;
  ray.m_lambda_max = dir.dot(to - from);
  bp.rayTest(from, to, ray, btVector3(-10, -10, -10), btVector3(10, 10, 10));
  want.clear();
  for (const Box& b : boxes)
    if (b.low.y() - 10 <= 5 && 5 <= b.high.y() + 10 && b.low.z() - 10 <= 12 && 12 <= b.high.z() + 10)
      want.insert(b.proxy->m_uniqueId);
  EXPECT_EQ(ray.seen, want);
  EXPECT_FALSE(want.empty());
}

}  // namespace
}  // namespace pv
