#pragma once
#include <algorithm>
#include <climits>

namespace pv {

// Counts and clocks a frame adds to: held at the int limits instead of wrapping, whatever a
// screen file or the driver set them to.
inline int saturated_add(int a, long long b) {
  return static_cast<int>(std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

// One more on a counter: `++n` that stops at the int limit.
inline int count_up(int& n) { return n = saturated_add(n, 1); }

}  // namespace pv
