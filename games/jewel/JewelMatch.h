#pragma once
#include <string>
#include <vector>

#include "games/jewel/JewelCell.h"

namespace pv {

class JewelGrid;
class JewelPiece;

// Match detection: the board written as line texts, one digit per kind and "X" per empty
// cell, searched for a kind's digit repeated 3 to 7 times.
class JewelMatch {
public:
  static constexpr char empty_cell = 'X';
  static constexpr int shortest_run = 3;
  static constexpr int longest_run = 7;

  // Every row (bo_x, one text per z) or every column (one text per x) of the grid.
  static std::vector<std::string> f_lines(const JewelGrid& grid, bool bo_x);
  // The run search over line texts: for every kind below tmax and every run length, the first
  // occurrence in each of the first xzmax lines adds its cells not yet in re.
  static std::vector<JewelCell> f_checkcard2(std::vector<JewelCell> re, const std::vector<std::string>& ls, int tmax,
                                             int xzmax, bool bo_x);
  // Every jewel of the grid that lies in a run, rows first, then columns, in the order found.
  static std::vector<JewelPiece*> f_checkcard(const JewelGrid& ls, int tmax);
  // The jewel of ls whose cell is next to o's cell in direction dir (1 right, -1 left, 2 up a
  // row, -2 down a row).
  static JewelPiece* f_findcard(const std::vector<JewelPiece*>& ls, const JewelPiece& o, int dir);
  static JewelCell f_next(JewelCell c, int dir);
};

}  // namespace pv
