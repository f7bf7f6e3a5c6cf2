/*
 * Picks different numbers by redrawing repeats.
 */
#include "games/board/RandomPick.h"

#include <algorithm>

namespace pv {

std::vector<int> RandomPick::f_randomselect(int n, int s, int a, const Draw& draw) {
  std::vector<int> out;
  // Without this cut, asking for five numbers from a range of three would loop forever.
  n = std::clamp(n, 0, std::max(0, a - s));
  while (static_cast<int>(out.size()) < n) {
    int v = draw(s, a - 1);
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  }
  return out;
}

}  // namespace pv
