// Last frame's far-to-near order mended to this frame's: the same order a fresh sort gives.
#include "platform/render/DepthOrder.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace pv {
namespace {

// Far to near; equal depths in the order made, as the scene drawer orders its pieces.
std::vector<int> fresh(const std::vector<float>& depth) {
  std::vector<int> order(depth.size());
  std::iota(order.begin(), order.end(), 0);
  // std::sort may reorder equal elements, so ties fall back on the index. No two pieces then
  // compare equal and just one order is right, which lets whole vectors be compared: depths {2, 3,
  // 3} give {1, 2, 0}.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return depth[a] > depth[b] || (depth[a] == depth[b] && a < b); });
  return order;
}

void mend(std::vector<int>& order, const std::vector<float>& depth) {
  // The comparison has to match the one in fresh, ties included, or the two orders could differ
  // with neither wrong. The count comes from depth, since order may still have another frame's
  // length.
  mend_order(order, static_cast<int>(depth.size()),
             [&](int a, int b) { return depth[a] > depth[b] || (depth[a] == depth[b] && a < b); });
}

TEST(DepthOrder, LastFramesOrderMendedIsTheOrderAFreshSortGives) {
  std::mt19937 rng(11);
  auto row = [](int n) {  // pieces made far to near, some at equal depths
    std::vector<float> d(n);
    // i / 2 drops the fraction, so pieces come in pairs of equal depth: for n = 40 the depths run
    // 40, 40, 39, 39 and so on down to 21.
    for (int i = 0; i < n; ++i) d[i] = static_cast<float>(n - i / 2);
    return d;
  };
  struct Case {
    const char* what;
    int n;
    std::function<void(std::vector<float>&)> move;
  };
  const Case cases[] = {
      {"nothing moved", 40, [](std::vector<float>&) {}},
      {"the nearest piece goes to the back", 40, [](std::vector<float>& d) { d.back() = 1000; }},
      {"the farthest piece comes to the front", 40, [](std::vector<float>& d) { d.front() = -1000; }},
      {"neighbours change places", 40, [](std::vector<float>& d) { std::swap(d[10], d[12]), std::swap(d[30], d[31]); }},
      {"ties appear and go", 40, [](std::vector<float>& d) { d[5] = d[20], d[21] = 0.5f; }},
      {"everything drifts a little", 300,
       [&](std::vector<float>& d) {
         std::uniform_real_distribution<float> by(-1.5f, 1.5f);
         for (float& x : d) x += by(rng);
       }},
      {"the camera swings round", 300, [](std::vector<float>& d) { for (float& x : d) x = -x; }},
      {"one piece only", 1, [](std::vector<float>& d) { d[0] = 7; }},
  };
  for (const Case& c : cases) {
    std::vector<float> depth = row(c.n);
    std::vector<int> order;
    // order is still empty here, so there is nothing to mend and the whole order has to be built.
    mend(order, depth);
    ASSERT_EQ(order, fresh(depth)) << c.what << ": the first frame";
    c.move(depth);
    mend(order, depth);
    EXPECT_EQ(order, fresh(depth)) << c.what;
  }
}

TEST(DepthOrder, AFrameWithMoreOrFewerPiecesIsSortedAfresh) {
  for (int n : {0, 3, 17}) {
    std::vector<float> depth(n);
    for (int i = 0; i < n; ++i) depth[i] = static_cast<float>((i * 7) % 5);
    // With 3 pieces, entries 3 to 7 would index past the end of depth, so they must be gone before
    // a comparison uses them.
    std::vector<int> order = {2, 0, 1, 3, 4, 5, 6, 7};  // last frame's, of eight pieces
    mend(order, depth);
    EXPECT_EQ(order, fresh(depth)) << n << " pieces";
  }
}

}  // namespace
}  // namespace pv
