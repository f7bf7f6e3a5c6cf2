// Stage texts: reading the numbers and the grid, the failures a text can hold, and every
// stage shipped with the game read and dealt.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "games/board/StageText.h"
#include "games/sachunsung/CardDeal.h"
#include "games/sachunsung/CardKind.h"
#include "games/sachunsung/SachunsungStage.h"

namespace pv {
namespace {

// Reads stage texts and checks what the stage keeps of them, from small made-up texts to the 36
// shipped ones, which are also dealt. A text is four number lines followed by the grid. It is cut
// at line feeds only, so carriage returns stay in the lines and count in the width. The stage is
// returned even when reading fails as expected.
SachunsungStage read(const std::string& text, bool expect_ok = true) {
  SachunsungStage s;
  EXPECT_EQ(s.f_read(StageText::cut(text, '\n'), "test"), expect_ok) << text;
  return s;
}

TEST(SachunsungStage, ReadsNumbersAndGridWithCarriageReturns) {
  SachunsungStage s = read("6\r\n4\r\n1\r\n12\r\n1101\r\n0111\r\n1110");
  EXPECT_EQ(s.fl_scale, 6);
  EXPECT_EQ(s.count_card2, 4);
  EXPECT_EQ(s.count_hidden, 1);
  EXPECT_EQ(s.in_disrupter, 12);
  EXPECT_EQ(s.in_x_num, 5);  // the carriage return counts in the width
  EXPECT_EQ(s.in_z_num, 3);
  EXPECT_EQ(s.in_cardcount, 9);
  EXPECT_EQ(s.txts[0], "1101\r");
  EXPECT_TRUE(s.card_at(3, 0));
  EXPECT_FALSE(s.card_at(2, 0));
  EXPECT_TRUE(s.card_at(0, 2));
}

TEST(SachunsungStage, TheLastCharacterOfAGridLineIsNeverACell) {
  // Without carriage returns the last "1" of each line stands in the column that is no cell.
  SachunsungStage s = read("5\n2\n0\n0\n111\n111");
  EXPECT_EQ(s.in_x_num, 3);
  EXPECT_EQ(s.in_cardcount, 4);
  EXPECT_FALSE(s.card_at(2, 0));
}

TEST(SachunsungStage, ShortGridLinesLeaveTheirMissingCellsEmpty) {
  SachunsungStage s = read("5\r\n2\r\n0\r\n0\r\n1111\r\n11");
  // The width comes from the longer line, so both characters of the short one are cells: 4 and 2
  // make 6.
  EXPECT_EQ(s.in_cardcount, 6);
  EXPECT_FALSE(s.card_at(2, 1));
}

TEST(SachunsungStage, UnusableNumbersKeepTheirDefaults) {
  // Each number line is unusable in its own way: a word, an odd count, a negative count, and a
  // disrupter value of 7, where 12 was taken above.
  SachunsungStage s = read("big\r\n3\r\n-4\r\n7\r\n11\r\n11");
  EXPECT_EQ(s.fl_scale, 5);
  EXPECT_EQ(s.count_card2, 2);  // odd: one card fewer in pairs
  EXPECT_EQ(s.count_hidden, 0);
  EXPECT_EQ(s.in_disrupter, 0);
  EXPECT_EQ(read("5\r\n2\r\n0\r\n0\r\n40000\r\n11").count_card2, 2);  // no 16-bit number: default
}

TEST(SachunsungStage, AGridLargerThanABoardCanShowCannotBeLaidOut) {
  auto stage = [](int columns, int rows) {
    std::string text = "5\r\n2\r\n0\r\n0";
    for (int z = 0; z < rows; ++z) text += "\r\n" + std::string(static_cast<size_t>(columns), '1');
    // With this every grid line ends in a carriage return, so each "1" is a cell and the arguments
    // are the true board size.
    return text + "\r";
  };
  EXPECT_EQ(read(stage(24, 24)).in_cardcount, 24 * 24);
  // The limit holds for each side by itself: 24 by 24 is accepted with 576 cards, while 25 by 2
  // fails with only 50.
  read(stage(25, 2), false);
  read(stage(2, 25), false);
  read(stage(1000, 1000), false);
  EXPECT_EQ(read("21\r\n2\r\n0\r\n0\r\n11\r\n11").fl_scale, 5);  // a size factor no screen shows
}

TEST(SachunsungStage, MoreHiddenCardsThanCardsHidesEveryCard) {
  EXPECT_EQ(read("5\r\n2\r\n9\r\n0\r\n111\r\n11").count_hidden, 5);
}

TEST(SachunsungStage, TextsWithoutCardsCannotBeLaidOut) {
  // Three ways to have no cards: an empty text, numbers without a grid, and a grid of zeros.
  read("", false);
  read("5\r\n2\r\n0\r\n0", false);
  read("5\r\n2\r\n0\r\n0\r\n000\r\n00", false);
}

// Opened in binary so that no platform translates the line ends under test. A file that cannot be
// opened gives an empty string, which the caller asserts against before looking at its last
// character.
std::string asset(int n) {
  std::ifstream f(std::string(PARVELLO_ASSETS_DIR) + "/prefab/sachunsung/stage/stage" + std::to_string(n) + ".txt",
                  std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(SachunsungStages, EveryStageIsWrittenWithCrLfAndNoneAfterTheLastLine) {
  for (int n = 0; n < 36; ++n) {
    std::string t = asset(n);
    ASSERT_FALSE(t.empty()) << n;
    EXPECT_NE(t.back(), '\n') << n;
    for (size_t i = t.find('\n'); i != std::string::npos; i = t.find('\n', i + 1))
      EXPECT_EQ(t[i - 1], '\r') << "stage " << n << " at " << i;
  }
}

TEST(SachunsungStages, EveryStageDealsAndGrowsWithTheMissions) {
  std::mt19937 rng(5);
  auto draw = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  int last_cards = 0;
  for (int n = 0; n < 36; ++n) {
    SachunsungStage s;
    ASSERT_TRUE(s.f_read(StageText::cut(asset(n), '\n'), "stage" + std::to_string(n))) << n;
    // The deal gets its own variable, so a count it had to cut would differ from the stage's
    // below.
    int pairs = s.count_card2;
    std::vector<int> deal = CardDeal::f_readycard(s.in_cardcount, pairs, draw);
    ASSERT_EQ(static_cast<int>(deal.size()), s.in_cardcount) << n;
    EXPECT_EQ(pairs, s.count_card2) << "stage " << n << " needs no cut";
    std::map<int, int> counts;
    for (int k : deal) ++counts[k];
    int hearts_possible = 0;
    for (auto [k, c] : counts) {
      if (k >= card_kind::first_single) hearts_possible += c;
      // Kinds below first_single come as one or two pairs, those from it upwards exactly once.
      EXPECT_TRUE(k < card_kind::first_single ? c == 2 || c == 4 : c == 1) << n;
    }
    EXPECT_GE(hearts_possible, 1) << "stage " << n << " keeps a single card for the letters";
    // Hidden cards from stage 19 (index 18) to 27, disrupters from stage 28.
    EXPECT_EQ(s.count_hidden > 0, n >= 18 && n <= 26) << n;
    EXPECT_EQ(s.in_disrupter != 0, n >= 27) << n;
    if (n != 18 && n != 27) {  // the hidden and disrupter rows start smaller
      EXPECT_GE(s.in_cardcount, last_cards) << n;
    }
    // Updated for the two skipped stages as well, so the growth is measured from their smaller
    // boards onwards.
    last_cards = s.in_cardcount;
  }
}

}  // namespace
}  // namespace pv
