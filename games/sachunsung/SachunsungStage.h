#pragma once
#include <string>
#include <vector>

#include "games/board/BoardStage.h"

namespace pv {

// One stage text of Ru-Dide-Daze: the size factor, the cards dealt in pairs, the hidden cards
// and the disrupter type, then the grid lines, where "1" puts a card.
class SachunsungStage : public BoardStage {
public:
  int count_card2 = 0;

  // Reads the lines of a stage text. A number that cannot be used keeps its default with a log
  // line naming `where`; false (with a log line) when there is no card to lay out or the grid
  // is larger than a board can show.
  bool f_read(const std::vector<std::string>& lines, const std::string& where);

  bool card_at(int x, int z) const { return card_at(txts, in_x_num, x, z); }
  // Whether cell (x, z) of grid lines `txts`, W = `width`, holds a card.
  static bool card_at(const std::vector<std::string>& txts, int width, int x, int z);
};

}  // namespace pv
