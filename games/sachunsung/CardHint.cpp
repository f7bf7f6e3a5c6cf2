/*
 * Builds the occupancy board once, then tests the offered pairs on it until CardLinkSearch::match
 * joins one.
 */
#include "games/sachunsung/CardHint.h"

#include "games/sachunsung/CardLinkSearch.h"

namespace pv {

// With kinds 5, 7, 5, 5, card 0 gets 2, and cards 2 and 3 both get 0, so 2 with 3 is not offered.
int CardHint::f_findmatch(const std::vector<CardSpot>& cards, int i) {
  for (int j = 0; j < static_cast<int>(cards.size()); ++j)
    if (j != i && cards[j].type == cards[i].type) return j;
  return -1;
}

std::optional<std::pair<int, int>> CardHint::find(const std::vector<CardSpot>& cards) {
  CardOccupancy board(cards);
  std::optional<std::pair<int, int>> candidate;
  for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
    if (int j = f_findmatch(cards, i); j >= 0) candidate = {i, j};
    if (candidate && CardLinkSearch::match(board, cards[candidate->first], cards[candidate->second])) return candidate;
  }
  return std::nullopt;
}

}  // namespace pv
