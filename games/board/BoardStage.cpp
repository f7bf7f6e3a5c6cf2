/*
 * Reads what the card-board stages share: bounded numbers from the top lines and the grid below
 * them. A bad number is logged and the value already held stays in force. f_take_grid comes before
 * f_measure, which counts the lines it stored, and f_fits relies on those counts.
 */
#include "games/board/BoardStage.h"

#include <cstdint>

#include "games/board/StageText.h"
#include "platform/engine/Log.h"

namespace pv {

namespace {

constexpr size_t kNumberLines = 4;

}  // namespace

void BoardStage::f_number(const std::vector<std::string>& lines, size_t i, const char* name, int low, int high,
                          int& value, const std::string& where) {
  int v = 0;
  if (i >= lines.size() || !StageText::read_short(lines[i], v) || v < low || v > high) {
    log_line(where + ": line " + std::to_string(i + 1) + " (" + name + ") is not a number from " + std::to_string(low) +
             " to " + std::to_string(high) + "; using " + std::to_string(value));
    return;
  }
  value = v;
}

void BoardStage::f_read_numbers(const std::vector<std::string>& lines, int lowest, const std::string& where) {
  // f_number fills a whole number, so the default goes through an int and comes back unchanged if
  // the line is refused.
  int scale = static_cast<int>(fl_scale);
  f_number(lines, 0, "fl_scale", lowest, largest_scale, scale, where);
  fl_scale = static_cast<float>(scale);
  // Index 1 is passed over: that line holds the count each game reads for itself.
  f_number(lines, 2, "count_hidden", 0, INT16_MAX, count_hidden, where);
  f_number(lines, 3, "in_disrupter", 0, INT16_MAX, in_disrupter, where);
  if (in_disrupter != 0 && in_disrupter != 1 && in_disrupter != 2 && in_disrupter != 12) {
    log_line(where + ": disrupter type " + std::to_string(in_disrupter) + " is unknown; sending none");
    in_disrupter = 0;
  }
}

void BoardStage::f_take_grid(const std::vector<std::string>& lines) {
  // With four lines or fewer the range is empty and txts is cleared, instead of starting past the
  // end.
  txts.assign(lines.size() > kNumberLines ? lines.begin() + kNumberLines : lines.end(), lines.end());
}

bool BoardStage::f_fits(const std::string& where) const {
  if (columns() <= most_cells_per_side && rows() <= most_cells_per_side) return true;
  log_line(where + ": a grid of " + std::to_string(columns()) + " x " + std::to_string(rows()) +
           " cells is larger than a board can show (" + std::to_string(most_cells_per_side) + " a side)");
  return false;
}

void BoardStage::f_measure() {
  in_x_num = txts.empty() ? 0 : static_cast<int>(txts.front().size());
  in_z_num = static_cast<int>(txts.size());
}

}  // namespace pv
