/*
 * Builds the arena as a grid of cell kinds, with no scene objects involved. The border goes first,
 * then the core fills cells that are still free, and the barrier finally clears its own square.
 * All three share cells_, and free() keeps the core off earlier blocks and the tank start cells.
 * Every random choice goes through draw_, so the sequence of draws decides the layout.
 */
#include "games/zezaduduvo/ArenaPlan.h"

#include <cstdlib>

namespace pv {

using arena::Cell;
using arena::half;
using arena::size;

std::vector<Cell> ArenaPlan::starts(int gametype) {
  // These cells hold offsets from the centre, not grid indices, although the fields are called ix
  // and iz.
  if (gametype >= 3) return {{-8, -8}, {8, 8}, {-8, 8}, {8, -8}};
  return {{0, -8}, {0, 8}};
}

ArenaPlan::ArenaPlan(int gametype, Draw draw) : gametype_(gametype), draw_(std::move(draw)) {}

void ArenaPlan::build() {
  f_makecube_bound();
  f_makecube_core();
  f_makebarri();
  // Held cells are released only after the core is done; a blob centred at offset 9 reaches 12,
  // the border, and would otherwise refill the gaps.
  for (auto& column : cells_)
    for (Fill& f : column)
      if (f == Fill::held) f = Fill::empty;
}

bool ArenaPlan::f_checktankpos(int x, int z) const {
  // A cell outside the grid counts as taken, so the fill loops may run past the edge without a
  // check of their own.
  if (!arena::inside(x + half, z + half) || cells_[x + half][z + half] != Fill::empty) return true;
  for (const Cell& s : starts(gametype_))
    if (s.ix == x && s.iz == z) return true;
  return false;
}

bool ArenaPlan::free(int cx, int cz) const { return !f_checktankpos(cx, cz); }

void ArenaPlan::put(int cx, int cz, Fill f) {
  if (arena::inside(cx + half, cz + half)) cells_[cx + half][cz + half] = f;
}

void ArenaPlan::fill_square(int cx, int cz, int reach, Fill f) {
  for (int x = cx - reach; x <= cx + reach; ++x)
    for (int z = cz - reach; z <= cz + reach; ++z)
      if (free(x, z)) put(x, z, f);
}

void ArenaPlan::f_makecube_bound() {
  // Roll 0 leaves no border and 1 keeps it whole; 2 opens the middle of each side, 3 opens the
  // corners, and 4 drops each border cell on an even chance.
  border_roll_ = draw_(0, 4);
  if (border_roll_ == 0) return;
  auto edge = [](int i) { return i == 0 || i == size - 1; };
  for (int ix = 0; ix < size; ++ix)
    for (int iz = 0; iz < size; ++iz)
      if ((edge(ix) || edge(iz)) && cells_[ix][iz] == Fill::empty) cells_[ix][iz] = Fill::border;
  auto removed = [&](int ix, int iz) {
    switch (border_roll_) {
      case 2: return (edge(iz) && ix >= 7 && ix <= 17) || (edge(ix) && iz >= 7 && iz <= 17);
      case 3: {
        auto near_corner = [](int i) { return i <= 5 || i >= 19; };
        return (edge(iz) && near_corner(ix)) || (edge(ix) && near_corner(iz));
      }
      case 4: return draw_(0, 1) == 0;
      default: return false;
    }
  };
  for (int ix = 0; ix < size; ++ix)
    for (int iz = 0; iz < size; ++iz)
      if (cells_[ix][iz] == Fill::border && removed(ix, iz)) cells_[ix][iz] = Fill::held;
}

void ArenaPlan::line_cell(int cx, int cz, int gaps) {
  if (!free(cx, cz)) return;
  // Of twelve equal results, 0 gives an item block and 1 up to gaps leaves a hole. With gaps at 2,
  // that is one item, two holes and nine plain blocks on average.
  int d = draw_(0, 11);
  if (d >= 1 && d <= gaps) return;
  put(cx, cz, d == 0 ? Fill::item : Fill::plain);
}

void ArenaPlan::rows_and_columns(bool columns) {
  // The step is drawn anew after each line, so from -11 the next line lies at -8 or -7.
  for (int line = -11; line < 12; line += draw_(3, 4))
    for (int along = -11; along <= 11; ++along) columns ? line_cell(line, along, 2) : line_cell(along, line, 2);
}

void ArenaPlan::f_makecube_core() {
  core_roll_ = draw_(0, 4);
  switch (core_roll_) {
    case 0:  // clusters
      for (int i = 0; i < 20; ++i) {
        // All three draws happen before the test, and a taken centre uses up one of the twenty
        // tries.
        int cx = draw_(-10, 10), cz = draw_(-10, 10), d = draw_(0, 1);
        if (!free(cx, cz)) continue;
        put(cx, cz, d == 0 ? Fill::item : Fill::plain);
        // The centre is already filled, so this adds only its free neighbours and an item block
        // there keeps its kind.
        fill_square(cx, cz, 1, Fill::plain);
      }
      break;
    case 1:  // concentric squares
      for (int r = 10; r >= 2; r -= 2) {
        for (int cz = -r; cz <= r; ++cz)
          for (int cx = -r; cx <= r; ++cx) {
            // Only the outline of the square with half-width r passes; at r = 4, (4, 1) is kept
            // and (3, 1) is skipped.
            if (std::abs(cx) != r && std::abs(cz) != r) continue;
            if (draw_(0, 3) == 0 || !free(cx, cz)) continue;
            put(cx, cz, draw_(0, 11) == 0 ? Fill::item : Fill::plain);
          }
      }
      put(0, 0, Fill::item);
      break;
    case 2:  // rows
      for (int cz : {-11, -8, -5, -2, 1, 4, 7, 10})
        for (int cx = -11; cx <= 11; ++cx) line_cell(cx, cz, 1);
      break;
    case 3:  // rows, then columns
      rows_and_columns(false);
      rows_and_columns(true);
      break;
    default:  // blobs
      for (int i = 0; i < 5; ++i) {
        int cx = draw_(-9, 9), cz = draw_(-9, 9);
        if (!free(cx, cz)) continue;
        fill_square(cx, cz, 1, Fill::item);
        // Cells filled by the smaller square are no longer free, so the item core of 3 by 3 stays
        // and the plain blocks form a shell around it.
        fill_square(cx, cz, 2, Fill::plain);
        fill_square(cx, cz, 3, Fill::plain);
      }
      break;
  }
}

void ArenaPlan::f_makebarri() {
  barrier_roll_ = draw_(0, 3);
  if (barrier_roll_ == 3) return;
  // The centre lies within 5 of the middle, so the barrier reaches offset 6 at most and cannot
  // cover a start cell, which has a coordinate of 8 or -8.
  int bx = draw_(-5, 5), bz = draw_(-5, 5);
  barrier_centre_ = {bx, bz};
  int k = 0;
  for (int x = bx - 1; x <= bx + 1; ++x)
    for (int z = bz - 1; z <= bz + 1; ++z) {
      v_barri_[k++] = {x + half, z + half};
      // This writes without asking free(), because core blocks under the barrier have to go.
      put(x, z, Fill::empty);
    }
}

std::string ArenaPlan::block_name(Fill f, int ix, int iz) {
  if (f == Fill::border) return "cube" + std::to_string(ix) + "_" + std::to_string(iz);
  return f == Fill::item ? "cube1" : "cube0";
}

std::string ArenaPlan::block_template(Fill f) {
  return f == Fill::item ? "prefab/zezaduduvo/cube/cube1" : "prefab/zezaduduvo/cube/cube0";
}

int ArenaPlan::blocks() const {
  int n = 0;
  for (const auto& column : cells_)
    for (Fill f : column) n += f == Fill::border || f == Fill::plain || f == Fill::item;
  return n;
}

}  // namespace pv
