#pragma once
#include <string>
#include <vector>

namespace pv {

// One stage text of the jewel game: four number lines (size factor, kinds, hidden jewels,
// disrupter type) and the grid lines, one character per cell, "0" putting a block over it.
class JewelStage {
public:
  static constexpr int most_kinds = 10;

  float fl_scale = 5;
  int kind_jewel = 5;
  int count_hidden = 0;
  int in_disrupter = 0;
  int in_x_num = 9;  // W: the first grid line's length, its carriage return included
  int in_z_num = 9;  // H: the number of grid lines
  int in_cardcount = 0;
  std::vector<std::string> txts;  // the grid lines

  // Reads the lines of a stage text (StageText::cut at line feeds). A value that cannot be used keeps its default with a log
  // line naming `where`; a text with no cells gives the default board and answers false.
  bool f_read(const std::vector<std::string>& lines, const std::string& where);

  int columns() const { return in_x_num - 1; }
  int rows() const { return in_z_num; }
  int cells() const { return columns() * rows(); }
  bool block(int x, int z) const;

private:
  void f_default_grid();
};

}  // namespace pv
