#pragma once
#include <cmath>
#include <cstdint>

namespace pv {

// std::llround worked out inline: the nearest whole number, halves away from zero. The draw
// list and the painter round every corner, colour and texture step; the library call cost
// more than the piece's own arithmetic. For a float that fits an int64, `x - whole` is exact,
// so the result is the library's to the last bit; anything else goes to the library.
inline int64_t whole_number(float x) {
  if (!(std::fabs(x) < 9.0e18f)) return std::llround(x);
  const int64_t toward_zero = static_cast<int64_t>(x);
  const float rest = x - static_cast<float>(toward_zero);
  return toward_zero + (rest >= 0.5f) - (rest <= -0.5f);
}

}  // namespace pv
