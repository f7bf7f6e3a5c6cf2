#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "games/sachunsung/CardOccupancy.h"

namespace pv {

// The hint item's search over a board's cards in list order: each card that has a partner
// (the first other card of its kind) offers that pair; a card without one offers the previous
// pair again. The first pair offered that the matching test joins is the hint. Only each card's
// first partner is tried, so with a kind dealt four times some pairs are never offered.
class CardHint {
public:
  // Indices into `cards` of the pair to show, or none.
  static std::optional<std::pair<int, int>> find(const std::vector<CardSpot>& cards);
  // The first card after or before i, in list order, of i's kind; -1 when none.
  static int f_findmatch(const std::vector<CardSpot>& cards, int i);
};

}  // namespace pv
