#pragma once
#include <optional>
#include <string>
#include <vector>

#include "games/sachunsung/CardOccupancy.h"

namespace pv {

// A line found between two cards: the path cells in order from the first card (the first leg,
// then the second and third legs), none for two cards side by side.
struct CardLink {
  std::vector<CardCell> first;  // the first leg (or the whole straight line)
  std::vector<CardCell> rest;   // the second and third legs of a bent line
  std::string label;            // the shape that succeeded, for tracing
  bool drawn = true;            // false for two cards side by side: no line is shown

  std::vector<CardCell> path() const;
};

// The connection search: two cards of one kind may go when a line of at most three straight
// legs joins them through free positions, corners within columns and rows -19 to 99. The order
// of the tries decides which line is drawn: straight tests first, then eight bent steps in a
// fixed order, in each the corner nearest to the first card first. No bent step runs its middle
// leg upwards, so a caller tries from the other card too (match()).
class CardLinkSearch {
public:
  static constexpr int lowest = -19;
  static constexpr int highest = 99;

  // One search from a to b.
  static std::optional<CardLink> f_checklink(const CardOccupancy& board, const CardSpot& a, const CardSpot& b);
  // The matching test: from a to b, else from b to a.
  static std::optional<CardLink> match(const CardOccupancy& board, const CardSpot& a, const CardSpot& b);
};

}  // namespace pv
