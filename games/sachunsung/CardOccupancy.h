#pragma once
#include <vector>

#include "games/sachunsung/CardSpot.h"

namespace pv {

// Which board positions hold a card. Positions outside the cards' span are always free, so a
// line may run around the grid.
class CardOccupancy {
public:
  explicit CardOccupancy(const std::vector<CardSpot>& cards);
  bool occupied(CardCell c) const {
    int x = c.x - x0_, z = c.z - z0_;
    return x >= 0 && x < w_ && z >= 0 && z < h_ && cells_[z * w_ + x];
  }

private:
  int x0_ = 0, z0_ = 0, w_ = 0, h_ = 0;
  std::vector<char> cells_;
};

}  // namespace pv
