#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pv {

// One block of a column: its row (0 at the bottom), its kind (1 to 9) and how far it grows
// into a column of its own (0 or 1: it stays a single block).
struct DuckBlockSpec {
  int row = 0;
  int kind = 1;
  int grow = 0;
  bool operator==(const DuckBlockSpec&) const = default;
};

// How the duck game reads a stage text: the lines, the height of the random columns, and the
// column that each line builds. `draw(a, b)` gives a whole number from a to b, both included.
//
//   "R" kind ... "-"     a wall of random columns with a gap of 3 or 4 rows ("R" kind: each
//                        block a random kind 1 to 5)
//   "A" kind row count "-"   one block in row 00..13 ("R" row: random) that grows by count
//                        ("R": 1 to 14)
//   anything else        one character per row from row 0; digits 1 to 9 are blocks
//
// Malformed lines build what they can: a kind that is not 1 to 9, a row above 13 or a row that
// is not a number builds nothing; a growth count is kept to 14.
class DuckStage {
public:
  using Draw = std::function<int(int, int)>;
  static constexpr int rows = 14;
  static constexpr int max_grow = 14;

  // The text cut at its line feeds; each line loses its trailing carriage return.
  static std::vector<std::string> lines(const std::string& text);
  // Rows of a random column: the length of the first line, kept to the 14 rows there are.
  static int height(const std::vector<std::string>& lines);
  static std::vector<DuckBlockSpec> column(const std::string& line, int height, const Draw& draw);

private:
  static std::vector<DuckBlockSpec> random_column(const std::string& line, int height, const Draw& draw);
  static std::vector<DuckBlockSpec> growing_block(const std::string& line, const Draw& draw);
  static std::vector<DuckBlockSpec> row_by_row(const std::string& line);
  // The kind a kind character stands for: "R" a random 1 to 5, a digit 1 to 9 itself, else 0.
  static int kind_of(char c, const Draw& draw);
};

}  // namespace pv
