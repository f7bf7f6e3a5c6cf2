// The deal: pairs, fours and single cards, the pair count cut to the cards, and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "games/sachunsung/CardDeal.h"
#include "games/sachunsung/CardKind.h"

namespace pv {
namespace {

// Gives each test a freshly seeded generator, so a deal comes out the same on each run of a test.
// draw includes both of its ends, as uniform_int_distribution does.
class Deal : public ::testing::Test {
protected:
  std::mt19937 rng{11};
  RandomPick::Draw draw = [this](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };

  std::map<int, int> counts(const std::vector<int>& deal) {
    std::map<int, int> c;
    for (int k : deal) ++c[k];
    return c;
  }
};

// pairs counts cards, not couples. Of 16 cards with pairs 6, six make 3 twos, and the other ten
// make 2 fours and 2 singles.
struct Shape {
  int n, pairs;
  int twos, fours, singles;
};

TEST_F(Deal, PairsFoursAndSinglesByTheNumbers) {
  for (Shape s : {Shape{16, 6, 3, 2, 2}, Shape{20, 20, 10, 0, 0}, Shape{23, 8, 4, 3, 3}, Shape{9, 0, 0, 2, 1},
                  Shape{144, 126, 63, 4, 2}}) {
    // A copy is needed because f_readycard takes the count by reference and may lower it.
    int pairs = s.pairs;
    std::vector<int> deal = CardDeal::f_readycard(s.n, pairs, draw);
    ASSERT_EQ(static_cast<int>(deal.size()), s.n);
    int twos = 0, fours = 0, singles = 0;
    for (auto [k, c] : counts(deal)) {
      if (k >= card_kind::first_single) {
        EXPECT_LE(k, card_kind::last_single);
        EXPECT_EQ(c, 1);
        ++singles;
        continue;
      }
      EXPECT_LT(k, card_kind::pair_kinds);
      // A kind dealt three times, say, would add to neither sum, and the totals below would fall
      // short.
      twos += c == 2;
      fours += c == 4;
    }
    EXPECT_EQ(twos, s.twos) << s.n;
    EXPECT_EQ(fours, s.fours) << s.n;
    EXPECT_EQ(singles, s.singles) << s.n;
  }
}

// With 7 cards, 12 is cut to 6 and the caller's variable shows it; the seventh card becomes a
// single.
TEST_F(Deal, APairCountAboveTheCardsIsCutToTheLargestEvenNumber) {
  int pairs = 12;
  std::vector<int> deal = CardDeal::f_readycard(7, pairs, draw);
  EXPECT_EQ(pairs, 6);
  ASSERT_EQ(deal.size(), 7u);
  EXPECT_EQ(std::count_if(deal.begin(), deal.end(), [](int k) { return k >= card_kind::first_single; }), 1);
}

TEST_F(Deal, TooManyKindsCannotBeDealt) {
  int pairs = 168;
  EXPECT_TRUE(CardDeal::f_readycard(168, pairs, draw).empty());  // 84 pair kinds
  pairs = 166;
  EXPECT_EQ(CardDeal::f_readycard(166, pairs, draw).size(), 166u);  // 83 is the most
  pairs = 0;
  EXPECT_TRUE(CardDeal::f_readycard(0, pairs, draw).empty());
}

TEST_F(Deal, TheShuffleMovesTheKindsAboutTheBoard) {
  int pairs = 40;
  std::vector<int> a = CardDeal::f_readycard(40, pairs, draw);
  // Unshuffled, cards 0 and 1 would be one pair, 2 and 3 the next, and so on.
  int in_place = 0;
  // Looks at the 20 neighbour couples of the unshuffled order. A fair shuffle leaves about 20 / 39
  // of them together, so the limit of 10 is wide.
  for (size_t i = 0; i + 1 < a.size(); i += 2) in_place += a[i] == a[i + 1];
  EXPECT_LT(in_place, 10);
}

TEST(RandomPick, SelectsDifferentNumbersOfTheRangeOnly) {
  std::mt19937 rng(3);
  auto draw = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
  std::vector<int> v = RandomPick::f_randomselect(83, 0, 83, draw);
  // Sorted, 83 picks must read 0 to 82, which rules out repeats and shows that the upper end, 83,
  // is not part of the range.
  std::sort(v.begin(), v.end());
  for (int i = 0; i < 83; ++i) EXPECT_EQ(v[i], i);
  // 2 up to but not including 5 holds three numbers, so nine cannot be given.
  EXPECT_EQ(RandomPick::f_randomselect(9, 2, 5, draw).size(), 3u);  // cut to the range
}

}  // namespace
}  // namespace pv
