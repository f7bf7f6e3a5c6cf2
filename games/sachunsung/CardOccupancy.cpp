/*
 * Builds a flat, row-major grid just large enough to span the given cards and marks each card's
 * cell; with no cards the sizes stay 0 and every position reads as free.
 */
#include "games/sachunsung/CardOccupancy.h"

#include <algorithm>

namespace pv {

CardOccupancy::CardOccupancy(const std::vector<CardSpot>& cards) {
  if (cards.empty()) return;
  int x1 = cards[0].at.x, z1 = cards[0].at.z;
  x0_ = x1;
  z0_ = z1;
  for (const CardSpot& c : cards) {
    x0_ = std::min(x0_, c.at.x);
    z0_ = std::min(z0_, c.at.z);
    x1 = std::max(x1, c.at.x);
    z1 = std::max(z1, c.at.z);
  }
  w_ = x1 - x0_ + 1;
  h_ = z1 - z0_ + 1;
  cells_.assign(static_cast<size_t>(w_) * h_, 0);
  for (const CardSpot& c : cards) cells_[(c.at.z - z0_) * w_ + (c.at.x - x0_)] = 1;
}

}  // namespace pv
