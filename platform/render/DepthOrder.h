#pragma once
#include <algorithm>
#include <vector>

namespace pv {

// Puts `order` (places 0 ... n-1) in the order `before` asks for, where no two places tie.
// Given last frame's order of as many pieces, most of them still in the same order, the few
// that moved are put back by insertion; once that moves more than a few places a piece (the
// camera swung round), or the count changed, they are sorted afresh. Either way the result
// is the one order `before` allows.
template <class Before>
void mend_order(std::vector<int>& order, int n, Before before) {
  if (static_cast<int>(order.size()) != n) {
    order.resize(n);
    for (int i = 0; i < n; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), before);
    return;
  }
  long moves = 0;
  const long most = 4L * n + 64;
  for (int i = 1; i < n && moves <= most; ++i) {
    const int at = order[i];
    int j = i;
    for (; j > 0 && before(at, order[j - 1]); --j) order[j] = order[j - 1];
    order[j] = at;
    moves += i - j;
  }
  if (moves > most) std::sort(order.begin(), order.end(), before);
}

}  // namespace pv
