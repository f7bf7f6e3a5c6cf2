/*
 * Fills the deal from front to back, pairs first, then fours, then singles, and shuffles it at the
 * end. With n = 15 and count_card2 = 5, the pair count drops to 4 and 11 cards remain: two kinds
 * serve the pairs, two the fours, and three cards become singles.
 */
#include "games/sachunsung/CardDeal.h"

#include <algorithm>

#include "games/sachunsung/CardKind.h"
#include "platform/engine/Log.h"

namespace pv {

int CardDeal::kinds_needed(int n, int count_card2) {
  int pairs = std::min(count_card2, n - n % 2);
  return (n - pairs) / 4 + pairs / 2;
}

std::vector<int> CardDeal::f_readycard(int n, int& count_card2, const RandomPick::Draw& draw) {
  if (n <= 0) return {};
  if (n < count_card2) count_card2 = n - n % 2;
  // An odd pair count would leave one card of the pairs without a kind.
  count_card2 = std::max(0, count_card2 - count_card2 % 2);
  const int pairs = count_card2, rest = n - pairs;
  const int k = kinds_needed(n, pairs);
  if (k > card_kind::pair_kinds) {
    log_line("a board of " + std::to_string(n) + " cards needs " + std::to_string(k) + " kinds; there are " +
             std::to_string(card_kind::pair_kinds));
    return {};
  }
  std::vector<int> kinds = RandomPick::f_randomselect(k, 0, card_kind::pair_kinds, draw);
  std::vector<int> deal(n, -1);
  for (int i = 0; i < pairs; ++i) deal[i] = kinds[i / 2];
  const int fours = 4 * (rest / 4);
  for (int j = 0; j < fours; ++j) deal[pairs + j] = kinds[pairs / 2 + j / 4];
  for (int i = pairs + fours; i < n; ++i) {
    int single = 0;
    // Draws again while the single is already dealt; this ends because at most three singles come
    // from eight kinds.
    do single = draw(card_kind::first_single, card_kind::last_single);
    while (std::find(deal.begin(), deal.end(), single) != deal.end());
    deal[i] = single;
  }
  RandomPick::f_randomsort(deal, draw);
  return deal;
}

}  // namespace pv
