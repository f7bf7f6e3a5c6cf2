// The connection search on small fixture boards: "A" and "B" are the pair under test (A the
// card the search starts from), "x" any other card, "." an empty position.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "games/sachunsung/CardLineShape.h"
#include "games/sachunsung/CardLinkSearch.h"

namespace pv {
namespace {

// Checks the connection search in two ways: against a table of drawn boards with the exact line
// expected, and against a plain route walker on random boards. board() turns rows of letters into
// cards, a CardOccupancy is built from these, and then f_checklink searches from A only while
// match accepts a line from either card. Positions are (x, z) with z growing downwards, and -1 is
// the ring outside the grid. A line's path holds the positions between the two cards, not the
// cards themselves.
struct Fixture {
  std::vector<CardSpot> cards;
  CardSpot a, b;
};

Fixture board(const std::vector<std::string>& rows, bool same_kind = true) {
  Fixture f;
  for (int z = 0; z < static_cast<int>(rows.size()); ++z)
    for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
      char c = rows[z][x];
      if (c == '.') continue;
      // Other cards get a kind from their position, such as 41 at (1, 0) and 52 at (2, 1), so on
      // boards under ten columns wide no two match each other or the pair's 7 and 8.
      CardSpot s{{x, z}, c == 'x' ? 40 + x + 10 * z : 7};
      if (c == 'A') f.a = s;
      // Both f.b and s are set, so the card put on the board has the same kind as the one handed
      // to the search.
      if (c == 'B') f.b = s = CardSpot{{x, z}, same_kind ? 7 : 8};
      f.cards.push_back(s);
    }
  return f;
}

std::vector<CardCell> cells(std::initializer_list<std::pair<int, int>> xz) {
  std::vector<CardCell> out;
  for (auto [x, z] : xz) out.push_back({x, z});
  return out;
}

// One board and the result expected of it. An empty path means the cards touch and nothing is
// drawn; nullopt means there is no line at all, and the test returns before reading it.
struct Case {
  const char* name;
  std::vector<std::string> rows;
  bool same_kind;
  bool forward;                         // the search from A finds a line
  bool matched;                         // the matching test (either direction) does
  std::optional<std::vector<CardCell>> path;  // the line drawn by the matching test
  const char* label;
};

// Each path is listed from the card whose search succeeded. In "middle leg upwards" A is (0, 2)
// and B is (2, 0), yet the list starts at (1, 0) beside B, because the search from A fails and the
// one from B draws the line.
const Case kCases[] = {
    {"side by side in a row", {"AB"}, true, true, true, std::vector<CardCell>{}, ""},
    {"one above the other", {"A", "B"}, true, true, true, std::vector<CardCell>{}, ""},
    {"straight with a gap", {"A", ".", ".", "B"}, true, true, true, cells({{0, 1}, {0, 2}}), ""},
    {"around the outside", {"AxB", "xxx"}, true, true, true, cells({{0, -1}, {1, -1}, {2, -1}}), "^"},
    {"worked example", {"....", "AxxB", "xxxx"}, true, true, true, cells({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), "^"},
    {"middle leg upwards, only from the other card", {"x.B", "x.x", "A.x"}, true, false, true,
     cells({{1, 0}, {1, 1}, {1, 2}}), "_|``"},
    {"one bend", {"A.", "xB"}, true, true, true, cells({{1, 0}}), "┐"},
    {"blocked by one card", {"xxx", "AxB", "xxx"}, true, false, false, std::nullopt, ""},
    {"different kinds side by side", {"AB"}, false, false, false, std::nullopt, ""},
    {"different kinds with a free line", {"A..B"}, false, false, false, std::nullopt, ""},
    // The bent steps in their order: each board also lets a later step join the pair, so the
    // line drawn shows which step is tried first.
    {"step 1 one bend before steps 2, 7 and 8", {".A", "B."}, true, true, true, cells({{0, 0}}), "┌"},
    {"step 1 round the left before the bend below", {"Ax", ".B"}, true, true, true,
     cells({{-1, 0}, {-1, 1}, {0, 1}}), "["},
    {"step 2 one bend before steps 3 to 5", {"A..", ".xB"}, true, true, true, cells({{1, 0}, {2, 0}}), "┐"},
    {"step 2 round the right", {"xA", "B."}, true, true, true, cells({{2, 0}, {2, 1}, {1, 1}}), "]"},
    {"step 3 below before step 4 above", {"AxB"}, true, true, true, cells({{0, 1}, {1, 1}, {2, 1}}), "U"},
    {"step 3 one bend", {"xAx", "x.B"}, true, true, true, cells({{1, 1}}), "└"},
    {"step 4 above before step 5", {"A.x.", "x..B"}, true, true, true,
     cells({{0, -1}, {1, -1}, {2, -1}, {3, -1}, {3, 0}}), "^"},
    {"step 5 before step 6", {"A.x", "...", "x.B"}, true, true, true, cells({{1, 0}, {1, 1}, {1, 2}}), "ㄱㄴ"},
    {"step 6", {"Ax", "..", "xB"}, true, true, true, cells({{0, 1}, {1, 1}}), "ㄴㄱ"},
    {"step 7 before step 8", {"x.A.", "B..x"}, true, true, true, cells({{1, 0}, {1, 1}}), "_|``"},
    {"step 8", {"xA", "..", "Bx"}, true, true, true, cells({{1, 1}, {0, 1}}), ",-`"},
    {"step 8 one bend", {"xAx", "B.x"}, true, true, true, cells({{1, 1}}), "┘"},
};

class LinkSearchTable : public ::testing::TestWithParam<Case> {};

TEST_P(LinkSearchTable, FindsTheLineOfTheFirstSuccessfulTry) {
  const Case& c = GetParam();
  Fixture f = board(c.rows, c.same_kind);
  CardOccupancy occupied(f.cards);
  EXPECT_EQ(CardLinkSearch::f_checklink(occupied, f.a, f.b).has_value(), c.forward);
  auto link = CardLinkSearch::match(occupied, f.a, f.b);
  ASSERT_EQ(link.has_value(), c.matched);
  if (!link) return;
  EXPECT_EQ(link->path(), *c.path);
  EXPECT_EQ(link->drawn, !c.path->empty());
  EXPECT_EQ(link->label, c.label);
}

INSTANTIATE_TEST_SUITE_P(Boards, LinkSearchTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the rest becomes underscores; two case names must still
                           // differ after that.
                           std::string n = i.param.name;
                           for (char& ch : n)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(LinkSearch, WorkedExamplePiecesTurnAtBothEnds) {
  Fixture f = board({"....", "AxxB", "xxxx"});
  auto link = CardLinkSearch::f_checklink(CardOccupancy(f.cards), f.a, f.b);
  ASSERT_TRUE(link);
  std::vector<CardCell> ends{f.a.at, f.b.at};
  auto path = link->path();
  // The two cards join the neighbour list, or the first and last pieces would see one neighbour
  // and get no shape. Here (0, 0) has A below and the line to its right, giving 5, and (3, 0) has
  // the line to its left and B below, giving 2.
  ends.insert(ends.end(), path.begin(), path.end());
  std::vector<int> shapes;
  for (const CardCell& c : path) shapes.push_back(CardLineShape::index(c, ends));
  EXPECT_EQ(shapes, (std::vector<int>{5, 1, 1, 2}));
}

TEST(LinkSearch, CornersStopAtTheirLimits) {
  // A wall from column -20 to 99 between A and B; column 100 is open but no corner reaches it.
  auto walled = [](int gap) {
    std::vector<CardSpot> cards;
    for (int x = -20; x <= 99; ++x)
      if (x != gap) cards.push_back({{x, 1}, 50});
    return cards;
  };
  CardSpot a{{0, 0}, 7}, b{{0, 2}, 7};
  auto with_pair = [&](std::vector<CardSpot> cards) {
    cards.push_back(a);
    cards.push_back(b);
    return CardOccupancy(cards);
  };
  EXPECT_FALSE(CardLinkSearch::match(with_pair(walled(1000)), a, b));
  EXPECT_TRUE(CardLinkSearch::match(with_pair(walled(99)), a, b));
  EXPECT_TRUE(CardLinkSearch::match(with_pair(walled(-19)), a, b));
  // A gap is of use only if the line can turn in its column: 99 and -19 are the outermost columns
  // that work, so this gap is open but out of reach.
  EXPECT_FALSE(CardLinkSearch::match(with_pair(walled(-20)), a, b));
}

// Whether a line of at most three straight legs joins a and b through free positions, found by
// walking every route with at most two turns; the grid plus one ring around it is room enough.
bool joined_by_walking(const CardOccupancy& board, CardCell a, CardCell b, int w, int h) {
  const CardCell step[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  struct State {
    CardCell at;
    int dir, turns;
  };
  std::vector<State> todo;
  // Fewest turns seen for each position and direction; 3 means not reached, one more than allowed.
  // The added 1s in the index below make room for the ring: for w = 2 and h = 1 it runs from 0 to
  // 47, filling the 48 entries.
  std::vector<int> best(static_cast<size_t>((w + 2) * (h + 2) * 4), 3);
  // Starting once in each direction makes the first leg free of turns, whichever way it goes.
  for (int d = 0; d < 4; ++d) todo.push_back({a, d, 0});
  while (!todo.empty()) {
    State s = todo.back();
    todo.pop_back();
    for (int d = 0; d < 4; ++d) {
      int turns = s.turns + (d != s.dir);
      CardCell q{s.at.x + step[d].x, s.at.z + step[d].z};
      if (turns > 2) continue;
      // This must come before the occupied test, since b holds a card and would be refused there;
      // it comes after the turn limit, so reaching b with a third turn does not count.
      if (q == b) return true;
      if (q.x < -1 || q.x > w || q.z < -1 || q.z > h || board.occupied(q)) continue;
      int& seen = best[static_cast<size_t>(((q.z + 1) * (w + 2) + q.x + 1) * 4 + d)];
      // Arriving with no fewer turns than before opens nothing new. Each push therefore lowers an
      // entry, which is what ends the loop.
      if (seen <= turns) continue;
      seen = turns;
      todo.push_back({q, d, turns});
    }
  }
  return false;
}

TEST(LinkSearch, BothSearchesTogetherFindEveryLineOfAtMostTwoBends) {
  std::mt19937 rng(9);
  auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  int joined = 0;
  for (int round = 0; round < 3000; ++round) {
    // The width is at least 2 so that two different positions exist even on a single row;
    // otherwise the draw of b below could never end.
    const int w = pick(2, 6), h = pick(1, 6), fill = pick(0, 100);
    std::vector<CardSpot> cards;
    for (int z = 0; z < h; ++z)
      for (int x = 0; x < w; ++x)
        if (pick(1, 100) <= fill) cards.push_back({{x, z}, 50 + x + 10 * z});
    CardCell a{pick(0, w - 1), pick(0, h - 1)}, b = a;
    while (b == a) b = {pick(0, w - 1), pick(0, h - 1)};
    // Cards drawn on the pair's places are dropped first, so no position holds two cards.
    std::erase_if(cards, [&](const CardSpot& c) { return c.at == a || c.at == b; });
    cards.push_back({a, 7});
    cards.push_back({b, 7});
    CardOccupancy board(cards);
    bool walked = joined_by_walking(board, a, b, w, h);
    joined += walked;
    EXPECT_EQ(CardLinkSearch::match(board, {a, 7}, {b, 7}).has_value(), walked)
        << w << "x" << h << " board, A (" << a.x << ", " << a.z << "), B (" << b.x << ", " << b.z << ")";
  }
  EXPECT_GT(joined, 500);  // the boards hold both kinds of pair
  EXPECT_LT(joined, 2500);
}

TEST(LineShape, StraightRunsWinWhereTheLineCrossesItself) {
  std::vector<CardCell> ends = cells({{0, 1}, {2, 1}, {1, 0}, {1, 2}});
  EXPECT_EQ(CardLineShape::index({1, 1}, ends), 1);  // all four: the left-right run is kept
  // With three neighbours a straight run is chosen before any bend: left, right and below give 1,
  // while above, below and left give 0. Bends are used only when neither run is complete.
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{0, 1}, {2, 1}, {1, 2}})), 1);
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{1, 0}, {1, 2}, {0, 1}})), 0);
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{1, 0}, {2, 1}})), 4);
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{2, 1}, {1, 2}})), 5);
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{0, 1}, {1, 0}})), 3);
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{0, 1}})), -1);
  // The same neighbour listed twice still counts as one, so there is no shape.
  EXPECT_EQ(CardLineShape::index({1, 1}, cells({{0, 1}, {0, 1}})), -1);
}

}  // namespace
}  // namespace pv
