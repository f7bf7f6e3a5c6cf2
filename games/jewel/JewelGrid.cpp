/*
 * Builds and writes the column-by-column cell array of a board; negative sizes count as 0 and
 * writes outside the board are dropped.
 */
#include "games/jewel/JewelGrid.h"

#include <cstddef>

namespace pv {

JewelGrid::JewelGrid(int width, int height)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      cells_(static_cast<size_t>(width_) * height_, nullptr) {}

void JewelGrid::set(int x, int z, JewelPiece* o) {
  // Column x starts at x * height_: with 9 rows, cell (2, 3) is index 21.
  if (inside(x, z)) cells_[x * height_ + z] = o;
}

void JewelGrid::clear_if(int x, int z, const JewelPiece* o) {
  if (inside(x, z) && cells_[x * height_ + z] == o) cells_[x * height_ + z] = nullptr;
}

}  // namespace pv
