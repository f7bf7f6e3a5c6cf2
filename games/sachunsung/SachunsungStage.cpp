#include "games/sachunsung/SachunsungStage.h"

#include <climits>

#include "games/common/StageText.h"
#include "platform/engine/Log.h"

namespace pv {

namespace {

constexpr size_t kNumberLines = 4;

}  // namespace

bool SachunsungStage::f_read(const std::vector<std::string>& lines, const std::string& where) {
  auto number = [&](size_t i, const char* name, int low, int& value) {
    int v = 0;
    if (i >= lines.size() || !StageText::read_short(lines[i], v) || v < low) {
      log_line(where + ": line " + std::to_string(i + 1) + " (" + name + ") is not a whole number from " +
               std::to_string(low) + "; using " + std::to_string(value));
      return;
    }
    value = v;
  };
  number(0, "fl_scale", 1, fl_scale);
  number(1, "count_card2", 0, count_card2);
  number(2, "count_hidden", 0, count_hidden);
  number(3, "in_disrupter", 0, in_disrupter);
  if (in_disrupter != 0 && in_disrupter != 1 && in_disrupter != 2 && in_disrupter != 12) {
    log_line(where + ": disrupter type " + std::to_string(in_disrupter) + " is unknown; sending none");
    in_disrupter = 0;
  }
  if (count_card2 % 2 != 0) {
    log_line(where + ": " + std::to_string(count_card2) + " cards cannot all be dealt in pairs; dealing " +
             std::to_string(count_card2 - 1));
    --count_card2;
  }

  txts.assign(lines.size() > kNumberLines ? lines.begin() + kNumberLines : lines.end(), lines.end());
  in_x_num = txts.empty() ? 0 : static_cast<int>(txts.front().size());
  in_z_num = static_cast<int>(txts.size());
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

bool SachunsungStage::card_at(const std::vector<std::string>& txts, int width, int x, int z) {
  if (z < 0 || z >= static_cast<int>(txts.size()) || x < 0 || x >= width - 1) return false;
  const std::string& line = txts[z];
  return x < static_cast<int>(line.size()) && line[x] == '1';
}

}  // namespace pv
