/*
 * Turns a stage text into the checked numbers and grid of one board: numbers first, then the grid,
 * then the counts that need both. An odd card count or too many hidden cards is lowered and
 * logged, while a grid that does not fit or holds no card fails the read.
 */
#include "games/sachunsung/SachunsungStage.h"

#include <cstdint>

#include "platform/engine/Log.h"

namespace pv {

bool SachunsungStage::f_read(const std::vector<std::string>& lines, const std::string& where) {
  f_read_numbers(lines, 1, where);
  f_number(lines, 1, "count_card2", 0, INT16_MAX, count_card2, where);
  if (count_card2 % 2 != 0) {
    log_line(where + ": " + std::to_string(count_card2) + " cards cannot all be dealt in pairs; dealing " +
             std::to_string(count_card2 - 1));
    --count_card2;
  }

  f_take_grid(lines);
  f_measure();
  if (!f_fits(where)) return false;
  in_cardcount = 0;
  for (int z = 0; z < in_z_num; ++z)
    for (int x = 0; x < columns(); ++x)
      if (card_at(x, z)) ++in_cardcount;
  if (in_cardcount == 0) {
    log_line(where + ": no card on the grid; the board cannot be laid out");
    return false;
  }
  if (count_hidden > in_cardcount) {
    log_line(where + ": " + std::to_string(count_hidden) + " hidden cards on a board of " +
             std::to_string(in_cardcount) + "; hiding every card");
    count_hidden = in_cardcount;
  }
  return true;
}

// The last column of width never holds a card: width 9 leaves columns 0 to 7. A line shorter than
// that reads as empty beyond its end.
bool SachunsungStage::card_at(const std::vector<std::string>& txts, int width, int x, int z) {
  if (z < 0 || z >= static_cast<int>(txts.size()) || x < 0 || x >= width - 1) return false;
  const std::string& line = txts[z];
  return x < static_cast<int>(line.size()) && line[x] == '1';
}

}  // namespace pv
