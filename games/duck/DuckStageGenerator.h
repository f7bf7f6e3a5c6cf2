#pragma once
#include <functional>
#include <string>

namespace pv {

// The stage text made for every stage that has none of its own: 100 lines, each ended by a
// line feed. The first line only gives the height of the random columns. Lines with blocks
// come more often as the stages rise (one in ten in stage 1, every line in stage 10, one in
// two from stage 11), and so do the harder block kinds.
class DuckStageGenerator {
public:
  using Draw = std::function<int(int, int)>;
  static constexpr int lines = 100;
  static constexpr char empty_line[] = "0000000000000";

  static std::string text(int stage, const Draw& draw);
  static std::string line(int stage, const Draw& draw);

private:
  // "R" or a digit: the block kind of one generated line.
  static std::string kind(int stage, const Draw& draw);
};

}  // namespace pv
