// How the duck game reads its stage texts into columns, its shipped stages, and the stage
// generator that makes every later stage.
#include <gtest/gtest.h>

#include <map>

#include "games/duck/DuckStage.h"
#include "games/duck/DuckStageGenerator.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace pv::test {
namespace {

using Blocks = std::vector<DuckBlockSpec>;

// Draws that always take the low end, or the values given in order (then the low end).
struct Scripted {
  std::vector<int> values;
  size_t next = 0;
  int operator()(int a, int b) {
    if (next >= values.size()) return a;
    int v = values[next++];
    EXPECT_GE(v, a);
    EXPECT_LE(v, b);
    return v;
  }
};

Blocks column(const std::string& line, int height, std::vector<int> draws = {}) {
  Scripted s{std::move(draws)};
  return DuckStage::column(line, height, [&](int a, int b) { return s(a, b); });
}

std::vector<int> rows_of(const Blocks& blocks) {
  std::vector<int> out;
  for (const auto& b : blocks) out.push_back(b.row);
  return out;
}

TEST(DuckStageColumns, EachLineFormBuildsItsColumn) {
  struct Case {
    const char* line;
    int height;
    std::vector<int> draws;
    Blocks want;
  };
  const Case cases[] = {
      // A random column of kind 2 over 6 rows, the gap drawn at row 2 for 3 rows.
      {"R21-0000", 6, {2, 3}, {{0, 2, 0}, {1, 2, 0}, {5, 2, 0}}},
      // Kind "R": each block its own kind, then a gap of 4 from row 1.
      {"RR1-", 6, {1, 2, 3, 4, 5, 1, 1, 4}, {{0, 1, 0}, {5, 1, 0}}},
      {"A31207-00000000", 14, {}, {{12, 3, 7}}},
      {"A10503-", 14, {}, {{5, 1, 3}}},
      {"A2Rx4-", 14, {9}, {{9, 2, 4}}},
      {"AR00R-", 14, {4, 11}, {{0, 4, 11}}},
      // Without "-" the count is 0: a single block.
      {"A1052", 14, {}, {{5, 1, 0}}},
      {"01020304050607", 14, {}, {{1, 1, 0}, {3, 2, 0}, {5, 3, 0}, {7, 4, 0}, {9, 5, 0}, {11, 6, 0}, {13, 7, 0}}},
      {"9x0-8", 14, {}, {{0, 9, 0}, {4, 8, 0}}},
      {"", 14, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(column(c.line, c.height, c.draws), c.want) << c.line;
}

TEST(DuckStageColumns, MalformedLinesBuildWhatTheyCanAndLogTheRest) {
  Log::get().drain();
  // An "R" line without "-" still builds its wall.
  EXPECT_EQ(rows_of(column("R1", 5, {1, 3})), (std::vector<int>{0, 4}));
  // Kind 0 (or any non-kind) builds nothing, in either form.
  EXPECT_TRUE(column("R01-", 14).empty());
  EXPECT_TRUE(column("A00504-", 14).empty());
  EXPECT_TRUE(column("Ax0504-", 14).empty());
  // A row above 13, or a row that is not a number, builds nothing.
  EXPECT_TRUE(column("A11404-", 14).empty());
  EXPECT_TRUE(column("A1a404-", 14).empty());
  EXPECT_TRUE(column("A1", 14).empty());
  EXPECT_EQ(Log::get().drain().size(), 5u);
  // A growth count above 14 is kept to 14; a count that is not a number grows nothing.
  EXPECT_EQ(column("A10599-", 14), (Blocks{{5, 1, 14}}));
  EXPECT_EQ(column("A105123456789-", 14), (Blocks{{5, 1, 14}}));
  EXPECT_EQ(column("A1052x-", 14), (Blocks{{5, 1, 0}}));
  // Rows past the top of the screen are not built; a wall is never taller than 14.
  EXPECT_EQ(column("111111111111111111", 14).size(), 14u);
  EXPECT_EQ(column("R11-", 99, {9, 3}).size(), 11u);
}

TEST(DuckStageText, LinesLoseTheirCarriageReturnAndTheFirstGivesTheHeight) {
  auto lines = DuckStage::lines("0000000000000\r\nA10503-\r\n1\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1], "A10503-");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(DuckStage::height(lines), 13);
  EXPECT_EQ(DuckStage::height(DuckStage::lines("00000000000000000000")), 14);
  // The first line alone, without a line feed: one line, nothing to build.
  EXPECT_EQ(DuckStage::lines("0000").size(), 1u);
}

TEST(DuckStageText, EveryShippedStageIsByteExactAndBuildsItsColumns) {
  Assets assets;
  Log::get().drain();
  int previous_blocks = 0;
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE("stage" + std::to_string(n));
    std::string raw;
    ASSERT_TRUE(assets.text("prefab/duck/stage/stage" + std::to_string(n), raw));
    EXPECT_NE(raw.back(), '\n');
    for (size_t i = 0; i < raw.size(); ++i)
      if (raw[i] == '\n') {
        EXPECT_EQ(raw[i - 1], '\r');
      }
    auto lines = DuckStage::lines(raw);
    EXPECT_EQ(DuckStage::height(lines), DuckStage::rows);
    Random random;
    random.seed(static_cast<uint32_t>(n));
    auto draw = [&](int a, int b) { return random.range(a, b); };
    int blocks = 0, walls = 0;
    for (size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].find('\r'), std::string::npos);
      for (const auto& b : DuckStage::column(lines[i], DuckStage::height(lines), draw)) {
        EXPECT_GE(b.row, 0);
        EXPECT_LT(b.row, DuckStage::rows);
        EXPECT_GE(b.kind, 1);
        EXPECT_LE(b.kind, 9);
        blocks += b.grow > 1 ? 2 * (b.grow - 1) + 1 : 1;
      }
      walls += lines[i][0] == 'R';
    }
    EXPECT_GE(walls, 2);
    // The stages rise in difficulty: each carries more blocks than the one before.
    EXPECT_GT(blocks, previous_blocks);
    previous_blocks = blocks;
  }
  EXPECT_TRUE(Log::get().drain().empty());
}

// The share of lines with blocks, and the kinds, in many generated stages.
struct Mix {
  double share_with_blocks = 0;
  std::map<std::string, int> kinds;  // "R" or a digit
  std::map<char, int> forms;         // 'R', 'A' or '0'
};

Mix mix_of(int stage) {
  Random random;
  random.seed(static_cast<uint32_t>(stage * 31));
  auto draw = [&](int a, int b) { return random.range(a, b); };
  Mix m;
  int lines = 0, with_blocks = 0;
  for (int round = 0; round < 60; ++round) {
    std::string text = DuckStageGenerator::text(stage, draw);
    EXPECT_EQ(text.back(), '\n');
    auto all = DuckStage::lines(text);
    EXPECT_EQ(all.size(), DuckStageGenerator::lines + 1u);
    for (size_t i = 0; i + 1 < all.size(); ++i) {
      const std::string& l = all[i];
      ++lines;
      ++m.forms[l[0]];
      if (l == DuckStageGenerator::empty_line) continue;
      ++with_blocks;
      EXPECT_EQ(l.size(), 14u) << l;
      ++m.kinds[l.substr(1, 1)];
      if (l[0] == 'A') {
        auto built = DuckStage::column(l, 14, draw);
        EXPECT_EQ(built.size(), 1u) << l;
        if (!built.empty()) {
          EXPECT_GE(built[0].grow, 3);
          EXPECT_LE(built[0].grow, 13);
        }
      }
    }
  }
  m.share_with_blocks = static_cast<double>(with_blocks) / lines;
  return m;
}

TEST(DuckStageGenerator, LinesWithBlocksComeMoreOftenAsTheStagesRise) {
  const std::pair<int, double> shares[] = {{1, 1.0 / 10}, {2, 1.0 / 9}, {6, 1.0 / 5}, {9, 1.0 / 2}, {11, 1.0 / 2}, {20, 1.0 / 2}};
  for (auto [stage, share] : shares) EXPECT_NEAR(mix_of(stage).share_with_blocks, share, 0.02) << "stage " << stage;
  EXPECT_EQ(mix_of(10).share_with_blocks, 1.0);
  // Walls and growing blocks come in equal parts.
  Mix ten = mix_of(10);
  EXPECT_NEAR(static_cast<double>(ten.forms['R']) / ten.forms['A'], 1.0, 0.15);
}

TEST(DuckStageGenerator, HarderKindsComeWithLaterStages) {
  for (int stage : {1, 3, 5}) {
    Mix m = mix_of(stage);
    for (const auto& [kind, n] : m.kinds) EXPECT_TRUE(kind == "1" || kind == "R") << stage << " " << kind;
  }
  Mix eight = mix_of(8);  // k = 4: kinds 1 to 3
  EXPECT_GT(eight.kinds["3"], 0);
  EXPECT_EQ(eight.kinds.count("4"), 0u);
  Mix late = mix_of(30);  // k is kept to 6: kinds 1 to 5
  EXPECT_GT(late.kinds["5"], 0);
  EXPECT_EQ(late.kinds.count("6"), 0u);
  // Two lines in three take a digit, one in three "R".
  int digits = 0;
  for (const auto& [kind, n] : late.kinds) digits += kind == "R" ? 0 : n;
  EXPECT_NEAR(static_cast<double>(late.kinds["R"]) / (digits + late.kinds["R"]), 1.0 / 3, 0.05);
}

}  // namespace
}  // namespace pv::test
