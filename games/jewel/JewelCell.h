#pragma once

namespace pv {

// A cell of a jewel board: x the column from 0, z the row from 0 at the top (jewels fall
// towards larger z).
struct JewelCell {
  int x = -1;
  int z = -1;
  bool operator==(const JewelCell&) const = default;
};

}  // namespace pv
