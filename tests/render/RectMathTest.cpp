// The inline rectangle answers are SDL's own, empty rectangles included.
#include "platform/render/RectMath.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace pv {
namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

TEST(RectMath, MeetOverlapAndUnionAreSdlsAnswers) {
  // The rectangle {10,0,5,5} only touches the right edge of {0,0,10,10}, which must not count as
  // meeting, while {9,9,1,1} shares its last pixel. Zero and negative sizes stand for empty
  // rectangles.
  std::vector<SDL_Rect> rects = {{0, 0, 10, 10},   {10, 0, 5, 5},  {9, 9, 1, 1},   {-5, -5, 6, 6}, {-5, -5, 5, 5},
                                 {2, 3, 0, 4},     {2, 3, 4, 0},   {0, 0, 0, 0},   {3, 3, -2, 5},  {4, 4, 2, 2},
                                 {0, 10, 10, 10},  {1, 1, 8, 8},   {-3, 2, 20, 1}, {5, -4, 1, 20}, {7, 7, -1, -1}};
  // A fixed seed keeps the random rectangles repeatable from run to run. Sizes start at -3, so
  // some of them are empty; with the 15 above they make 215, paired both ways round and each with
  // itself.
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> at(-20, 20), size(-3, 25);
  for (int i = 0; i < 200; ++i) rects.push_back({at(rng), at(rng), size(rng), size(rng)});
  for (const SDL_Rect& a : rects)
    for (const SDL_Rect& b : rects) {
      SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " " << a.w << "x" << a.h << " and " << b.x << "," << b.y << " "
                                      << b.w << "x" << b.h);
      ASSERT_EQ(rects_meet(a, b), SDL_HasIntersection(&a, &b) == SDL_TRUE);
      SDL_Rect ours{0, 0, 0, 0}, theirs{0, 0, 0, 0};
      const bool meet = rect_overlap(a, b, ours);
      ASSERT_EQ(meet, SDL_IntersectRect(&a, &b, &theirs) == SDL_TRUE);
      // Only the yes or no must agree for rectangles that do not meet; what is left in the output
      // then is not compared.
      if (meet) {
        ASSERT_TRUE(same(ours, theirs));
      }
      SDL_UnionRect(&a, &b, &theirs);
      ASSERT_TRUE(same(rect_union(a, b), theirs));
    }
}

}  // namespace
}  // namespace pv
