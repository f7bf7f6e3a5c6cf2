#include "games/jewel/JewelStage.h"

#include "platform/engine/Log.h"

namespace pv {

bool JewelStage::f_read(const std::vector<std::string>& lines, const std::string& where) {
  // Below 2 the pitch is under 20 units and the 15-unit snap to an anchor would reach a neighbour.
  f_read_numbers(lines, 2, where);
  // One kind alone could never be dealt with neighbours that differ.
  f_number(lines, 1, "kind_jewel", 2, most_kinds, kind_jewel, where);

  f_take_grid(lines);
  f_measure();
  bool usable = !txts.empty() && txts.front().size() >= 2;
  if (!usable) log_line(where + ": no grid lines with cells; using the default board");
  if (usable && !f_fits(where)) usable = false;
  if (!usable) {
    in_x_num = in_z_num = 9;
    f_default_grid();
    f_measure();
  }
  in_cardcount = 0;
  for (const std::string& t : txts) in_cardcount += static_cast<int>(t.size());
  if (count_hidden > cells()) {
    log_line(where + ": " + std::to_string(count_hidden) + " hidden jewels on " + std::to_string(cells()) +
             " cells; hiding every jewel");
    count_hidden = cells();
  }
  return usable;
}

void JewelStage::f_default_grid() {
  txts.assign(static_cast<size_t>(in_z_num), std::string(static_cast<size_t>(in_x_num - 1), '1') + "\r");
  txts.back().pop_back();
}

bool JewelStage::block(int x, int z) const {
  return z >= 0 && z < static_cast<int>(txts.size()) && x >= 0 && x < columns() &&
         x < static_cast<int>(txts[z].size()) && txts[z][x] == '0';
}

}  // namespace pv
