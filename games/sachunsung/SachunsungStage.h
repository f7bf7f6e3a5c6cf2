#pragma once
#include <string>
#include <vector>

namespace pv {

// One stage text of Ru-Dide-Daze: four number lines (size factor, cards dealt in pairs, hidden
// cards, disrupter type) and the grid lines, where "1" puts a card. The grid is as wide as its
// first line less one (the carriage return, or on the last line any character, is never a cell).
class SachunsungStage {
public:
  int fl_scale = 5;
  int count_card2 = 0;
  int count_hidden = 0;
  int in_disrupter = 0;
  int in_x_num = 9;  // W: the first grid line's length, its carriage return included
  int in_z_num = 9;  // H: the number of grid lines
  int in_cardcount = 0;
  std::vector<std::string> txts;  // the grid lines

  // Reads the lines of a stage text. A number that cannot be used keeps its default with a log
  // line naming `where`; false (with a log line) when there is no card to lay out.
  bool f_read(const std::vector<std::string>& lines, const std::string& where);

  int columns() const { return in_x_num - 1; }
  bool card_at(int x, int z) const { return card_at(txts, in_x_num, x, z); }
  // Whether cell (x, z) of grid lines `txts`, W = `width`, holds a card.
  static bool card_at(const std::vector<std::string>& txts, int width, int x, int z);
};

}  // namespace pv
