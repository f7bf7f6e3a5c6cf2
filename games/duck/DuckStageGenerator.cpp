/*
 * Writes stage text in the form DuckStage reads: each line is empty, a wall with a gap or one
 * growing block.
 */
#include "games/duck/DuckStageGenerator.h"

#include <algorithm>

namespace pv {

std::string DuckStageGenerator::kind(int stage, const Draw& draw) {
  // Stage 6 gives k = 3 and so kind 1 or 2; from stage 12 on k stays 6, for kinds 1 to 5. One draw
  // in three gives "R" instead.
  int k = stage <= 3 ? 1 : std::min(stage / 2, 6);
  if (draw(0, 2) == 2) return "R";
  return std::to_string(k <= 2 ? 1 : draw(1, k - 1));
}

std::string DuckStageGenerator::line(int stage, const Draw& draw) {
  std::string k = kind(stage, draw);
  int c = stage <= 10 ? draw(0, 10 - stage) : draw(0, 1);
  if (c != 0) return empty_line;
  if (draw(0, 1) == 0) return "R" + k + "1" + "-0000000000";
  int row = draw(0, 13);
  std::string out = "A" + k + (row < 10 ? "0" : "") + std::to_string(row) + std::to_string(draw(3, 13)) + "-";
  out.resize(std::max<size_t>(out.size(), 14), '0');
  return out;
}

std::string DuckStageGenerator::text(int stage, const Draw& draw) {
  std::string out;
  for (int i = 0; i < lines; ++i) out += line(stage, draw) + "\n";
  return out;
}

}  // namespace pv
