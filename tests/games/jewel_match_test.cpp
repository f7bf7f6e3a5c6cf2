// Match detection and the swipe decision, on plain grids.
#include <gtest/gtest.h>

#include "games/jewel/JewelMatch.h"
#include "games/jewel/JewelSwipe.h"
#include "jewel_plain_board.h"

namespace pv::test {
namespace {

struct MatchCase {
  const char* what;
  std::vector<std::string> rows;  // kind digits, "X" for an empty cell
  int kinds;
  std::vector<JewelCell> found;   // in the order found
};

std::vector<JewelCell> cells_of(const std::vector<JewelPiece*>& found) {
  std::vector<JewelCell> out;
  // The table names cells, not pointers, so the pieces become coordinates; the order is kept, and
  // the comparison therefore checks the order of the search too.
  for (const JewelPiece* o : found) out.push_back({o->x, o->z});
  return out;
}

class MatchTable : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchTable, FindsTheRunsOfTheGrid) {
  const MatchCase& c = GetParam();
  std::vector<std::string> digits = c.rows;
  // The board is built from digits, so an empty cell gets a 0 for the moment. That piece is taken
  // out of the grid below, before the search, and joins no run.
  for (auto& r : digits)
    for (char& ch : r)
      if (ch == 'X') ch = '0';
  PlainBoard b(digits, 10);
  // Empty cells are made by taking the jewels out of the grid.
  for (size_t z = 0; z < c.rows.size(); ++z)
    for (size_t x = 0; x < c.rows[z].size(); ++x)
      if (c.rows[z][x] == 'X') b.board->g_cardsxy.set(static_cast<int>(x), static_cast<int>(z), nullptr);
  ASSERT_EQ(b.rows(), c.rows);
  EXPECT_EQ(cells_of(JewelMatch::f_checkcard(b.board->g_cardsxy, c.kinds)), c.found) << c.what;
}

// A count of n searches the kinds 0 to n - 1, so with 4 a row of 4s finds nothing. In the case of
// the shared cell the row gives (0, 0), (1, 0), (2, 0); column 1 is 1 1 1 too and adds only (1, 1)
// and (1, 2). In 0 0 X 0 0 the gap leaves two pairs and no three in touch.
INSTANTIATE_TEST_SUITE_P(
    Jewel, MatchTable,
    ::testing::Values(
        MatchCase{"run of three in a row", {"120001", "212121"}, 3, {{2, 0}, {3, 0}, {4, 0}}},
        MatchCase{"run of five", {"1222221", "0101010"}, 3, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        MatchCase{"run of nine yields its first seven",
                  {"333333333", "010101010"}, 4,
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}},
        MatchCase{"two runs of one kind: the first only", {"0001000", "1212121"}, 2, {{0, 0}, {1, 0}, {2, 0}}},
        MatchCase{"two kinds in one line: both", {"0001112", "1212121"}, 3,
                  {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}},
        MatchCase{"an empty cell breaks a run", {"00X00", "12121"}, 3, {}},
        MatchCase{"empty cells are no kind", {"XXX1", "1212"}, 3, {}},
        MatchCase{"run down a column", {"012", "021", "012", "120"}, 3, {{0, 0}, {0, 1}, {0, 2}}},
        MatchCase{"rows before columns, a shared cell once",
                  {"1112", "2103", "3104"}, 5, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
        MatchCase{"kinds beyond the board's count are not searched", {"4440", "0101"}, 4, {}},
        MatchCase{"no run", {"0120", "1201", "2012"}, 3, {}}));

TEST(JewelMatch, LinesWriteKindsAndEmptyCells) {
  PlainBoard b({"012", "345"});
  b.board->g_cardsxy.set(1, 1, nullptr);
  // true gives rows, false gives columns. The X holds the place of the missing piece, so a
  // character's index in its line remains its x or z.
  EXPECT_EQ(JewelMatch::f_lines(b.board->g_cardsxy, true), (std::vector<std::string>{"012", "3X5"}));
  EXPECT_EQ(JewelMatch::f_lines(b.board->g_cardsxy, false), (std::vector<std::string>{"03", "1X", "25"}));
}

TEST(JewelMatch, HiddenAndHeartJewelsMatchByTheirKind) {
  PlainBoard b({"1110", "0101"});
  b.at(0, 0)->hidden = true;
  b.at(1, 0)->type_h = 3;
  EXPECT_EQ(JewelMatch::f_checkcard(b.board->g_cardsxy, 2).size(), 3u);
}

TEST(JewelMatch, FindsTheNeighbourInEachDirection) {
  PlainBoard b({"012", "345", "678"});
  JewelPiece& centre = *b.at(1, 1);
  // 1 and -1 step along x, 2 and -2 along z, with 2 going up to the smaller z: from the 4 in the
  // middle these are 5, 3, 1 and 7. Past the edge there is no piece and the result is null.
  EXPECT_EQ(JewelMatch::f_findcard(b.board->g_cards, centre, 1), b.at(2, 1));
  EXPECT_EQ(JewelMatch::f_findcard(b.board->g_cards, centre, -1), b.at(0, 1));
  EXPECT_EQ(JewelMatch::f_findcard(b.board->g_cards, centre, 2), b.at(1, 0));
  EXPECT_EQ(JewelMatch::f_findcard(b.board->g_cards, centre, -2), b.at(1, 2));
  EXPECT_EQ(JewelMatch::f_findcard(b.board->g_cards, *b.at(0, 0), -1), nullptr);
  EXPECT_EQ(JewelMatch::f_findcard(b.board->g_cards, *b.at(0, 0), 2), nullptr);
}

struct SwipeCase {
  float dx, dy;  // where the finger was lifted, from where it went down
  int dir;
};

class SwipeTable : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(SwipeTable, DecidesTheDirection) {
  const SwipeCase& c = GetParam();
  EXPECT_EQ(JewelSwipe::f_direction(300, 400, 300 + c.dx, 400 + c.dy), c.dir) << c.dx << "," << c.dy;
}

// The limit holds for each axis, not for the distance: (-15, 15) is 21 pixels long and still
// decides nothing. Past it the longer axis wins, so (-40, -39) is left, and a tie such as (20, 20)
// goes to the vertical.
INSTANTIATE_TEST_SUITE_P(Jewel, SwipeTable,
                         ::testing::Values(SwipeCase{15, 0, 0}, SwipeCase{-15, 15, 0}, SwipeCase{0, -15, 0},
                                           SwipeCase{16, 0, 1}, SwipeCase{-16, 0, -1}, SwipeCase{0, 16, 2},
                                           SwipeCase{0, -16, -2}, SwipeCase{40, 30, 1}, SwipeCase{-40, -39, -1},
                                           SwipeCase{20, 20, 2}, SwipeCase{-20, -20, -2}, SwipeCase{10, -30, -2}));

}  // namespace
}  // namespace pv::test
