#pragma once
#include <vector>

namespace pv {

class JewelPiece;

// The jewel that each cell of a board holds, or none. Cells outside the board read as empty
// and take nothing.
class JewelGrid {
public:
  JewelGrid() = default;
  JewelGrid(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < height_; }
  JewelPiece* at(int x, int z) const { return inside(x, z) ? cells_[x * height_ + z] : nullptr; }
  void set(int x, int z, JewelPiece* o);
  // Empties the cell only while it still holds o.
  void clear_if(int x, int z, const JewelPiece* o);

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<JewelPiece*> cells_;  // column by column
};

}  // namespace pv
