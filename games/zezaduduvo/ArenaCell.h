#pragma once
#include <cmath>

namespace pv::arena {

// The arena is 25 by 25 cells of 100 units. A cell is named by its offsets (cx, cz), each
// -12..12, or by its grid indices (ix, iz) = (cx + 12, cz + 12), each 0..24; its centre is
// (cx * 100, 0, cz * 100).
inline constexpr int size = 25;
inline constexpr int half = 12;
inline constexpr float cell = 100;

struct Cell {
  int ix = 0, iz = 0;
  constexpr bool operator==(const Cell& o) const { return ix == o.ix && iz == o.iz; }
};

inline constexpr bool inside(int ix, int iz) { return ix >= 0 && ix < size && iz >= 0 && iz < size; }

// Nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4, -2.5 gives -2).
inline int round_even(float v) {
  float r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5f) r = 2 * std::round(v / 2);
  return static_cast<int>(r);
}

// The grid indices of a world position (f_cal_pos).
inline Cell cell_of(float x, float z) { return {round_even(x / cell) + half, round_even(z / cell) + half}; }

}  // namespace pv::arena
