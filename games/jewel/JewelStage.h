#pragma once
#include <string>
#include <vector>

#include "games/board/BoardStage.h"

namespace pv {

// One stage text of the jewel game: four number lines (size factor, kinds, hidden jewels,
// disrupter type) and the grid lines, one character per cell, "0" putting a block over it.
class JewelStage : public BoardStage {
public:
  static constexpr int most_kinds = 10;

  int kind_jewel = 5;

  // Reads the lines of a stage text (StageText::cut at line feeds). A value that cannot be used keeps its default with a log
  // line naming `where`; a text with no cells, or a grid larger than a board can show, gives
  // the default board and answers false.
  bool f_read(const std::vector<std::string>& lines, const std::string& where);

  int cells() const { return columns() * rows(); }
  bool block(int x, int z) const;

private:
  void f_default_grid();
};

}  // namespace pv
