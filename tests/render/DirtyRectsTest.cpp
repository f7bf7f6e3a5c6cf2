// Where two recorded frames differ: what is drawn again, and what is left alone.
#include "platform/render/DirtyRects.h"

#include <functional>

#include <gtest/gtest.h>

namespace pv {
namespace {

struct Rect {
  SDL_Rect r;
  SDL_Color c;
};

// A frame of opaque rectangles, drawn in order on a 100 × 100 target.
void record(DrawList& list, std::initializer_list<Rect> rects) {
  list.begin(100, 100, true);
  for (const Rect& x : rects) list.fill(x.r, x.c);
  // Called once the whole frame is recorded, because a piece can be covered by one that comes
  // later. The case with a change under an opaque piece relies on it to expect no pixels at all.
  list.hide_covered();
}

// One rectangle alone has to contain the area. Several that cover it only between them count as a
// miss.
bool covers(const std::vector<SDL_Rect>& rects, const SDL_Rect& area) {
  for (const SDL_Rect& r : rects)
    if (r.x <= area.x && r.y <= area.y && r.x + r.w >= area.x + area.w && r.y + r.h >= area.y + area.h) return true;
  return false;
}

// Overlaps are counted once for each rectangle, so painting a place twice also uses up a case's
// pixel limit.
long area(const std::vector<SDL_Rect>& rects) {
  long sum = 0;
  for (const SDL_Rect& r : rects) sum += static_cast<long>(r.w) * r.h;
  return sum;
}

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGrey{90, 90, 90, 255};
// kWide ends at 35 and kCorner starts at 37. With a pixel of margin they span 4 to 36 and 36 to
// 68, touching only at a corner: 2 * 32 * 32 = 2048 pixels, where one box round both would take 64
// * 64 = 4096.
constexpr SDL_Rect kBack{0, 0, 100, 100}, kA{10, 10, 20, 20}, kB{20, 20, 20, 20}, kFar{70, 70, 10, 10},
                   kRight{50, 0, 50, 100}, kWide{5, 5, 30, 30}, kCorner{37, 37, 30, 30};

TEST(DirtyRects, FindEveryPlaceThatShowsDifferentlyAndLittleElse) {
  struct Case {
    const char* what;
    std::initializer_list<Rect> before, after;
    // A width of 0 means that no place has to be drawn again, and the coverage check is skipped.
    SDL_Rect must;  // drawn again
    long most;      // pixels at most
  };
  const Case cases[] = {
      {"nothing changes", {{kBack, kGrey}, {kA, kRed}}, {{kBack, kGrey}, {kA, kRed}}, {0, 0, 0, 0}, 0},
      {"one piece changes colour", {{kBack, kGrey}, {kA, kRed}, {kFar, kRed}}, {{kBack, kGrey}, {kA, kBlue}, {kFar, kRed}},
       kA, 24 * 24},
      {"two overlapping pieces swap", {{kBack, kGrey}, {kA, kRed}, {kB, kBlue}}, {{kBack, kGrey}, {kB, kBlue}, {kA, kRed}},
       {20, 20, 10, 10}, 24 * 24},
      {"a change just before a large piece leaves the large one alone",
       {{kA, kRed}, {kRight, kGrey}}, {{kA, kBlue}, {kRight, kGrey}}, kA, 24 * 24},
      {"a change under an opaque piece is not drawn", {{kA, kRed}, {kBack, kGrey}}, {{kA, kBlue}, {kBack, kGrey}},
       {0, 0, 0, 0}, 0},
      {"a piece appears", {{kBack, kGrey}}, {{kBack, kGrey}, {kFar, kBlue}}, kFar, 14 * 14},
      {"two changes meeting at a corner are drawn apart", {{kBack, kGrey}, {kWide, kRed}, {kCorner, kRed}},
       {{kBack, kGrey}, {kWide, kBlue}, {kCorner, kBlue}}, kCorner, 2 * 32 * 32},
  };
  for (const Case& c : cases) {
    DrawList before, after;
    record(before, c.before);
    record(after, c.after);
    DirtyRects dirty;
    const std::vector<SDL_Rect>& rects = dirty.between(before, after);
    if (c.must.w > 0) {
      EXPECT_TRUE(covers(rects, c.must)) << c.what;
    }
    EXPECT_LE(area(rects), c.most) << c.what;
  }
}

TEST(DirtyRects, ASprayOfSparksIsDrawnAsFewSmallPlacesNotTheBoxRoundThem) {
  // Twelve sparks change, scattered over the target: more than are kept apart, so the
  // nearest are joined until few are left.
  DrawList before, after;
  for (DrawList* list : {&before, &after}) {
    list->begin(100, 100, true);
    list->fill(kBack, kGrey);
    // Three sparks to a row, four rows, each row 3 pixels further right: spark 4 lies at x = 5 +
    // 30 + 3 = 38, y = 5 + 23 = 28.
    for (int i = 0; i < 12; ++i) list->fill({5 + 30 * (i % 3) + (i / 3) * 3, 5 + 23 * (i / 3), 4, 4}, list == &before ? kRed : kBlue);
    list->hide_covered();
  }
  DirtyRects dirty;
  const std::vector<SDL_Rect>& rects = dirty.between(before, after);
  EXPECT_LE(rects.size(), 8u);
  // The box round all the sparks is 73 * 73 = 5329 pixels, more than the 2500 allowed here, so
  // joining everything into one rectangle fails.
  EXPECT_LT(area(rects), 100 * 100 / 4);
  for (int i = 0; i < 12; ++i) EXPECT_TRUE(covers(rects, {5 + 30 * (i % 3) + (i / 3) * 3, 5 + 23 * (i / 3), 4, 4})) << i;
  for (size_t a = 0; a < rects.size(); ++a)
    for (size_t b = a + 1; b < rects.size(); ++b) EXPECT_FALSE(SDL_HasIntersection(&rects[a], &rects[b])) << "painted twice";
}

// Order counts as well as content: the same rectangles listed differently are not the same.
bool same(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].w != b[i].w || a[i].h != b[i].h) return false;
  return true;
}

TEST(DirtyRects, OneUsedFrameAfterFrameFindsWhatAFreshOneFinds) {
  // A window's frames come one after the other (each call's later frame is the next call's
  // earlier one), but the earlier frame may also be another list, or the same list recorded
  // anew with as many pieces.
  DrawList a, b, c;
  record(a, {{kBack, kGrey}, {kA, kRed}, {kFar, kRed}});
  record(b, {{kBack, kGrey}, {kA, kBlue}, {kFar, kRed}});
  record(c, {{kBack, kGrey}, {kA, kBlue}, {kFar, kBlue}});
  DirtyRects kept;
  struct Step {
    const char* what;
    // References, so that a list recorded anew by one step is what the later steps see too. The
    // steps therefore depend on their order.
    DrawList &before, &after;
    std::function<void()> meanwhile;
  };
  const Step steps[] = {
      {"the first frames", a, b, [] {}},
      {"the next frame", b, c, [] {}},
      {"an earlier frame that is another list", a, c, [] {}},
      {"the last later frame recorded anew", c, b, [&] { record(c, {{kBack, kGrey}, {kRight, kRed}, {kB, kBlue}}); }},
      {"a piece of the last later frame hidden since", b, a,
       [&] { record(b, {{kBack, kGrey}, {kA, kBlue}, {kFar, kRed}, {kBack, kGrey}}); }},
  };
  // kept carries what it remembers from step to step, while fresh starts with nothing and sets the
  // answer. In the fourth step c gets new content but again three pieces, so recognising a list by
  // its address and piece count would give a stale result. In the fifth, a full-size fourth piece
  // hides the earlier ones of b.
  for (const Step& s : steps) {
    // Runs before either comparison, so that fresh and kept look at the same recordings.
    s.meanwhile();
    DirtyRects fresh;
    const std::vector<SDL_Rect> want = fresh.between(s.before, s.after);
    EXPECT_TRUE(same(kept.between(s.before, s.after), want)) << s.what;
  }
}

}  // namespace
}  // namespace pv
