#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/zezaduduvo/ArenaCell.h"

namespace pv {

// The arena's blocks as the builders lay them out when the screen starts, before any object
// exists: the border, the core layout and the barrier, each from its own roll of `draw(a, b)`
// (a whole number from a to b, both included). The match controller then places one block
// per filled cell.
class ArenaPlan {
public:
  using Draw = std::function<int(int, int)>;
  // What a cell holds. `held` is a border cell emptied by the border's removal: occupied for
  // the rest of the build, empty afterwards.
  enum class Fill { empty, held, border, plain, item };

  // Tank start cells of a mode, as cell offsets (both are reserved in mode 0 too).
  static std::vector<arena::Cell> starts(int gametype);

  ArenaPlan(int gametype, Draw draw);
  // The three builders in order; afterwards held cells are empty again.
  void build();

  // True when cell offset (x, z) holds a block or is a tank start cell.
  bool f_checktankpos(int x, int z) const;
  void f_makecube_bound();
  void f_makecube_core();
  void f_makebarri();

  Fill at(int ix, int iz) const { return cells_[ix][iz]; }
  int border_roll() const { return border_roll_; }
  int core_roll() const { return core_roll_; }
  // The barrier's template number 0..2, or 3 for none; its centre and nine cells.
  int barrier_roll() const { return barrier_roll_; }
  arena::Cell barrier_centre() const { return barrier_centre_; }
  const std::array<arena::Cell, 9>& v_barri() const { return v_barri_; }
  // Block name and template of a filled cell ("cube0_17" for a border block, else the
  // template's own name).
  static std::string block_name(Fill f, int ix, int iz);
  static std::string block_template(Fill f);
  int blocks() const;

private:
  void put(int cx, int cz, Fill f);
  bool free(int cx, int cz) const;
  void fill_square(int cx, int cz, int reach, Fill f);
  void rows_and_columns(bool columns);
  void line_cell(int cx, int cz, int gaps);

  int gametype_;
  Draw draw_;
  std::array<std::array<Fill, arena::size>, arena::size> cells_{};
  int border_roll_ = 0, core_roll_ = 0, barrier_roll_ = 3;
  arena::Cell barrier_centre_;
  std::array<arena::Cell, 9> v_barri_{};
};

}  // namespace pv
