#include "games/jewel/JewelStage.h"

#include <cstdint>

#include "games/common/StageText.h"
#include "platform/engine/Log.h"

namespace pv {

namespace {

constexpr size_t kNumberLines = 4;

}  // namespace

bool JewelStage::f_read(const std::vector<std::string>& lines, const std::string& where) {
  auto number = [&](size_t i, const char* name, int low, int high, int& value) {
    int v = 0;
    if (i >= lines.size() || !StageText::read_short(lines[i], v) || v < low || v > high) {
      log_line(where + ": line " + std::to_string(i + 1) + " (" + name + ") is not a number from " +
               std::to_string(low) + " to " + std::to_string(high) + "; using " + std::to_string(value));
      return;
    }
    value = v;
  };
  int scale = static_cast<int>(fl_scale);
  // Below 2 the pitch is under 20 units and the 15-unit snap to an anchor would reach a neighbour.
  number(0, "fl_scale", 2, INT16_MAX, scale);
  fl_scale = static_cast<float>(scale);
  // One kind alone could never be dealt with neighbours that differ.
  number(1, "kind_jewel", 2, most_kinds, kind_jewel);
  number(2, "count_hidden", 0, INT16_MAX, count_hidden);
  number(3, "in_disrupter", 0, 12, in_disrupter);
  if (in_disrupter != 0 && in_disrupter != 1 && in_disrupter != 2 && in_disrupter != 12) {
    log_line(where + ": disrupter type " + std::to_string(in_disrupter) + " is unknown; using 0");
    in_disrupter = 0;
  }

  txts.assign(lines.size() > kNumberLines ? lines.begin() + kNumberLines : lines.end(), lines.end());
  bool usable = !txts.empty() && txts.front().size() >= 2;
  if (!usable) {
    log_line(where + ": no grid lines with cells; using the default board");
    f_default_grid();
  }
  in_x_num = static_cast<int>(txts.front().size());
  in_z_num = static_cast<int>(txts.size());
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
