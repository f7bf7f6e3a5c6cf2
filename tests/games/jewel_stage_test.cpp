// The stage texts of the jewel game and how a stage text is read.
#include <gtest/gtest.h>

#include "games/board/StageText.h"
#include "games/jewel/JewelStage.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

// Cutting at the line feed leaves the carriage return on each line that had one. Failures are
// reported with EXPECT, as ASSERT cannot be used in a function that returns a value, so the caller
// gets a stage even when reading failed. `raw`, if given, receives the text before it is cut.
JewelStage read_stage(int n, std::string* raw = nullptr) {
  Assets assets;
  std::string text;
  EXPECT_TRUE(assets.text("prefab/jewel/stage/stage" + std::to_string(n), text)) << n;
  if (raw) *raw = text;
  JewelStage s;
  EXPECT_TRUE(s.f_read(StageText::cut(text, '\n'), "stage" + std::to_string(n))) << n;
  return s;
}

int blocks_of(const JewelStage& s) {
  int n = 0;
  for (int z = 0; z < s.rows(); ++z)
    for (int x = 0; x < s.columns(); ++x) n += s.block(x, z);
  return n;
}

TEST(JewelStages, EveryStageLoadsAndKeepsToItsMission) {
  // Empties the log first, so that the check after the loop sees just the lines written while
  // these stages were read.
  Log::get().drain();
  // Stage files count from 0, so the stages called 1 and 2 below are n = 0 and n = 1.
  for (int n = 0; n < 36; ++n) {
    std::string raw;
    JewelStage s = read_stage(n, &raw);
    SCOPED_TRACE("stage" + std::to_string(n));
    EXPECT_NE(raw.back(), '\n');
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '\n') {
        EXPECT_EQ(raw[i - 1], '\r');
      }
    }
    EXPECT_GE(s.kind_jewel, 2);
    EXPECT_LE(s.kind_jewel, 10);
    EXPECT_LE(s.count_hidden, s.cells());
    // A line may be longer than the grid, for instance by its carriage return, but not shorter.
    for (const std::string& line : s.txts) EXPECT_GE(line.size(), static_cast<size_t>(s.columns()));
    // Stages 1 and 2 clear by waiting: two kinds over an even number of columns.
    if (n < 2) {
      EXPECT_EQ(s.kind_jewel, 2);
      EXPECT_EQ(s.columns() % 2, 0);
    }
    // Stage 31 is the exception in the later range: it is the first with a disrupter value and has
    // no blocks.
    EXPECT_EQ(blocks_of(s) > 0, (n >= 18 && n <= 30) || n >= 32);
    EXPECT_EQ(s.in_disrupter != 0, n >= 31);
  }
  EXPECT_TRUE(Log::get().drain().empty());
}

TEST(JewelStages, ReadsTheNumberLinesAndTheGrid) {
  JewelStage s;
  ASSERT_TRUE(s.f_read(StageText::cut("4\r\n6\r\n2\r\n12\r\n1101\r\n1111\r\n1011", '\n'), "t"));
  EXPECT_EQ(s.fl_scale, 4);
  EXPECT_EQ(s.kind_jewel, 6);
  EXPECT_EQ(s.count_hidden, 2);
  EXPECT_EQ(s.in_disrupter, 12);
  // Four cells and the carriage return make 5, so in_x_num is one more than the cells in a row.
  EXPECT_EQ(s.in_x_num, 5);
  EXPECT_EQ(s.in_z_num, 3);
  // The three grid lines hold 5 + 5 + 4 characters, the last one having no carriage return.
  EXPECT_EQ(s.in_cardcount, 14);
  EXPECT_TRUE(s.block(2, 0));
  EXPECT_TRUE(s.block(1, 2));
  EXPECT_FALSE(s.block(0, 0));
  EXPECT_FALSE(s.block(4, 0));  // the carriage return is never a cell
}

// A stage text with the values expected after reading it. `usable` is what f_read returns: a bad
// number line still leaves the stage usable, a missing grid does not.
struct BadStage {
  const char* text;
  float scale;
  int kinds, hidden, disrupter;
  bool usable;
};

class BadStages : public ::testing::TestWithParam<BadStage> {};

TEST_P(BadStages, KeepDefaultsWithALogLine) {
  const BadStage& c = GetParam();
  Log::get().set_echo(false);
  Log::get().drain();
  JewelStage s;
  EXPECT_EQ(s.f_read(StageText::cut(c.text, '\n'), "bad"), c.usable);
  EXPECT_EQ(s.fl_scale, c.scale);
  EXPECT_EQ(s.kind_jewel, c.kinds);
  EXPECT_EQ(s.count_hidden, c.hidden);
  EXPECT_EQ(s.in_disrupter, c.disrupter);
  // Even a text without a grid must leave a board with cells.
  EXPECT_GT(s.cells(), 0);
  EXPECT_FALSE(Log::get().drain().empty());
}

// Bad scales fall back to 5, bad kind counts to 5 and bad disrupters to 0. The hidden count is cut
// down instead: 9 on a grid of 3 x 2 becomes 6. Numbers read before a missing grid are kept, as
// the kind count of 3 shows.
INSTANTIATE_TEST_SUITE_P(
    Jewel, BadStages,
    ::testing::Values(BadStage{"x\r\n4\r\n0\r\n0\r\n111", 5, 4, 0, 0, true},
                      BadStage{"1\r\n4\r\n0\r\n0\r\n111", 5, 4, 0, 0, true},
                      BadStage{"5\r\n11\r\n0\r\n0\r\n111", 5, 5, 0, 0, true},
                      BadStage{"5\r\n1\r\n0\r\n0\r\n111", 5, 5, 0, 0, true},
                      BadStage{"5\r\n3\r\n9\r\n0\r\n111\r\n111", 5, 3, 6, 0, true},
                      BadStage{"5\r\n3\r\n0\r\n7\r\n111", 5, 3, 0, 0, true},
                      BadStage{"5\r\n3\r\n0\r\n99999\r\n111", 5, 3, 0, 0, true},
                      BadStage{"5\r\n3\r\n0\r\n0", 5, 3, 0, 0, false},
                      BadStage{"", 5, 5, 0, 0, false},
                      BadStage{"21\r\n4\r\n0\r\n0\r\n111", 5, 4, 0, 0, true},
                      BadStage{"32767\r\n4\r\n0\r\n0\r\n111", 5, 4, 0, 0, true}));

// A grid of `columns` x `rows` cells under the four number lines.
std::string grid_stage(int columns, int rows) {
  std::string text = "5\r\n4\r\n0\r\n0";
  for (int z = 0; z < rows; ++z) text += "\r\n" + std::string(static_cast<size_t>(columns), '1');
  // The closing carriage return makes the last row end like the others, so each cut line is one
  // character longer than its cells.
  return text + "\r";
}

TEST(JewelStage, AGridLargerThanABoardCanShowGivesTheDefaultBoard) {
  Log::get().set_echo(false);
  struct Case {
    int columns, rows;
    bool usable;
  };
  // 24 is the largest size accepted on either side. 25 is tried once as columns and once as rows,
  // so each limit is tested by itself; a refused grid gives 8 x 9 and a log line.
  for (const Case c : {Case{24, 24, true}, Case{25, 3, false}, Case{3, 25, false}, Case{1000, 1000, false}}) {
    JewelStage s;
    Log::get().drain();
    EXPECT_EQ(s.f_read(StageText::cut(grid_stage(c.columns, c.rows), '\n'), "big"), c.usable) << c.columns;
    EXPECT_EQ(s.columns(), c.usable ? c.columns : 8);
    EXPECT_EQ(s.rows(), c.usable ? c.rows : 9);
    EXPECT_EQ(Log::get().drain().empty(), c.usable);
  }
}

}  // namespace
}  // namespace pv::test
