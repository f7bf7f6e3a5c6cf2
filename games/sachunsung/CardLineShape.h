#pragma once
#include <vector>

#include "games/sachunsung/CardSpot.h"

namespace pv {

// The picture of one line piece: which two of its neighbours the line joins. Index 0 runs
// vertically, 1 horizontally, 2 joins left and down, 3 left and up, 4 up and right, 5 right
// and down; -1 when the neighbours do not make one of these.
class CardLineShape {
public:
  // `ends` are the two cards' positions followed by every cell of the path.
  static int index(CardCell cell, const std::vector<CardCell>& ends);
};

}  // namespace pv
