#pragma once
#include <string>
#include <vector>

namespace pv {

// What the stage texts of both card-board games hold: four number lines (the size factor, a
// count of the game's own, hidden pieces, the disrupter type) and the grid lines, one
// character per position. The grid is as wide as its first line less one: the last character
// of a line (the carriage return, or on the last line any character) is never a cell.
class BoardStage {
public:
  // What a stage may ask for and the screens can still show: the largest shipped boards are 15
  // by 12 cells at a size factor of 7, and anything far beyond would only stall the game.
  static constexpr int most_cells_per_side = 24;
  static constexpr int largest_scale = 20;

  float fl_scale = 5;
  int count_hidden = 0;
  int in_disrupter = 0;
  int in_x_num = 9;  // W: the first grid line's length, its carriage return included
  int in_z_num = 9;  // H: the number of grid lines
  int in_cardcount = 0;
  std::vector<std::string> txts;  // the grid lines

  int columns() const { return in_x_num - 1; }
  int rows() const { return in_z_num; }

protected:
  // Number line i as a whole number from low to high into `value`; otherwise `value` keeps
  // its default and a log line names `where` and the line.
  static void f_number(const std::vector<std::string>& lines, size_t i, const char* name, int low, int high,
                       int& value, const std::string& where);
  // The size factor (line 1, at least `lowest`), the hidden count (line 3) and the disrupter
  // type (line 4: 0 none, 1, 2 or 12 either; any other sends none).
  void f_read_numbers(const std::vector<std::string>& lines, int lowest, const std::string& where);
  // The lines after the number lines become the grid.
  void f_take_grid(const std::vector<std::string>& lines);
  // W and H from the grid lines held.
  void f_measure();
  // Whether the grid fits most_cells_per_side both ways; if not, a log line names `where`.
  bool f_fits(const std::string& where) const;
};

}  // namespace pv
