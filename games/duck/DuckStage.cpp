/*
 * Turns a stage's text into the blocks of its columns. lines cuts the text, height measures its
 * first line, and column hands one line to one of three readers, picked by the line's first
 * character. Nothing is kept between calls: chance comes in only through draw, so the same draws
 * give the same blocks.
 */
#include "games/duck/DuckStage.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace pv {

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<std::string> DuckStage::lines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    // A text that ends with a line feed gives one more, empty line at the end: two lines that are
    // both ended come out as three entries. column builds nothing from an empty one.
    size_t at = text.find('\n', from);
    std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(std::move(line));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

int DuckStage::height(const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  return std::min(static_cast<int>(lines.front().size()), rows);
}

std::vector<DuckBlockSpec> DuckStage::column(const std::string& line, int height, const Draw& draw) {
  if (line.empty()) return {};
  if (line[0] == 'R') return random_column(line, height, draw);
  if (line[0] == 'A') return growing_block(line, draw);
  return row_by_row(line);
}

int DuckStage::kind_of(char c, const Draw& draw) {
  if (c == 'R') return draw(1, 5);
  return c >= '1' && c <= '9' ? c - '0' : 0;
}

std::vector<DuckBlockSpec> DuckStage::random_column(const std::string& line, int height, const Draw& draw) {
  char kind = line.size() > 1 ? line[1] : '0';
  std::vector<DuckBlockSpec> out;
  for (int row = 0; row < std::min(height, rows); ++row) {
    int k = kind_of(kind, draw);
    if (k > 0) out.push_back({row, k, 0});
  }
  // The gap is cut after the wall is made, so an "R" wall draws a kind for the gap's rows too. It
  // starts in row 1 to 9 and ends below row 13 at the latest, so it never opens row 0.
  int gap_from = draw(1, 9);
  int gap_to = gap_from + draw(3, 4);
  std::erase_if(out, [&](const DuckBlockSpec& b) { return b.row >= gap_from && b.row < gap_to; });
  return out;
}

std::vector<DuckBlockSpec> DuckStage::growing_block(const std::string& line, const Draw& draw) {
  if (line.size() < 4) {
    log_line("duck stage: \"" + line + "\" has no row; nothing built");
    return {};
  }
  int kind = kind_of(line[1], draw);
  int row = -1;
  if (line[2] == 'R')
    row = draw(0, rows - 1);
  else if (digit(line[2]) && digit(line[3]))
    row = (line[2] - '0') * 10 + (line[3] - '0');
  if (kind == 0 || row < 0 || row >= rows) {
    log_line("duck stage: \"" + line + "\" names no kind 1 to 9 or no row 00 to 13; nothing built");
    return {};
  }
  int grow = 0;
  size_t dash = line.find('-', 4);
  if (dash != std::string::npos) {
    std::string count = line.substr(4, dash - 4);
    if (count == "R") {
      grow = draw(1, max_grow);
    } else if (!count.empty() && std::all_of(count.begin(), count.end(), digit)) {
      // Three or more digits become max_grow unread, so std::stoi cannot overflow. "A20512-" gives
      // kind 2, row 5 and growth 12.
      grow = count.size() > 2 ? max_grow : std::min(std::stoi(count), max_grow);
    }
  }
  return {{row, kind, grow}};
}

std::vector<DuckBlockSpec> DuckStage::row_by_row(const std::string& line) {
  std::vector<DuckBlockSpec> out;
  for (int row = 0; row < std::min(static_cast<int>(line.size()), rows); ++row)
    if (line[row] >= '1' && line[row] <= '9') out.push_back({row, line[row] - '0', 0});
  return out;
}

}  // namespace pv
