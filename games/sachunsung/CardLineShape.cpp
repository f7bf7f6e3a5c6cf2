/*
 * Picks the piece for one cell of a line from the sides on which the cells in ends touch it: 0 and
 * 1 are straight, 2 to 5 are corners, -1 is none. Cells that do not touch it have no effect. Cell
 * (3, 3) with ends (2, 3) and (3, 4) has left and down, hence 2.
 */
#include "games/sachunsung/CardLineShape.h"

#include <algorithm>

namespace pv {

namespace {

// Neighbour codes: 1 left, 2 up (smaller z), 3 right, 4 down.
enum Code { left = 1, up = 2, right = 3, down = 4 };

bool has(const std::vector<int>& codes, int c) { return std::find(codes.begin(), codes.end(), c) != codes.end(); }

void take_one(std::vector<int>& codes, int c) {
  auto it = std::find(codes.begin(), codes.end(), c);
  if (it != codes.end()) codes.erase(it);
}

}  // namespace

int CardLineShape::index(CardCell cell, const std::vector<CardCell>& ends) {
  std::vector<int> codes;
  for (const CardCell& e : ends) {
    if (e == CardCell{cell.x - 1, cell.z}) codes.push_back(left);
    else if (e == CardCell{cell.x, cell.z - 1}) codes.push_back(up);
    else if (e == CardCell{cell.x + 1, cell.z}) codes.push_back(right);
    else if (e == CardCell{cell.x, cell.z + 1}) codes.push_back(down);
  }
  // Where the line crosses another stretch of itself, keep the straight run through.
  if (codes.size() > 2) {
    // With left, right and up, the up is dropped and the result is 1. With all four sides the
    // horizontal run wins, because up and down are gone before the second test.
    if (has(codes, left) && has(codes, right)) {
      take_one(codes, down);
      take_one(codes, up);
    }
    if (has(codes, up) && has(codes, down)) {
      take_one(codes, left);
      take_one(codes, right);
    }
  }
  if (codes.size() != 2) return -1;
  int lo = std::min(codes[0], codes[1]), hi = std::max(codes[0], codes[1]);
  if (lo == up && hi == down) return 0;
  if (lo == left && hi == right) return 1;
  if (lo == left && hi == down) return 2;
  if (lo == left && hi == up) return 3;
  if (lo == up && hi == right) return 4;
  if (lo == right && hi == down) return 5;
  return -1;
}

}  // namespace pv
