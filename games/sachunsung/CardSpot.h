#pragma once

namespace pv {

// A board position (x the column, z the row) as the connection search sees it.
struct CardCell {
  int x = 0;
  int z = 0;
  constexpr bool operator==(const CardCell&) const = default;
};

// A card on the board: where it lies and its kind.
struct CardSpot {
  CardCell at;
  int type = -1;
};

}  // namespace pv
