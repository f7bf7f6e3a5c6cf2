#pragma once
#include <cstdint>
#include <cstring>

namespace pv {

// A pixel's four 8-bit channels widened to 16 bits each, in the pixel's own byte order, so
// that tinting and blending work on all four at once. Every lane stays below 65535, which
// lets a division by 255 be done by shifts with the same result as the division.
using PixelLanes = uint16_t __attribute__((vector_size(8)));

inline PixelLanes lanes(uint32_t pixel) {
  using Bytes = uint8_t __attribute__((vector_size(4)));
  Bytes b;
  std::memcpy(&b, &pixel, sizeof b);
  return __builtin_convertvector(b, PixelLanes);
}

inline uint32_t pixel(PixelLanes x) {
  using Bytes = uint8_t __attribute__((vector_size(4)));
  Bytes b = __builtin_convertvector(x, Bytes);
  uint32_t p;
  std::memcpy(&p, &b, sizeof p);
  return p;
}

// x / 255 in every lane, exact for 0 ... 65534.
inline PixelLanes div255(PixelLanes x) { return (x + 1 + (x >> 8)) >> 8; }

// (c * by + 127) / 255 for each channel and its lane of `by`.
inline uint32_t tint_pixel(uint32_t c, PixelLanes by) { return pixel(div255(lanes(c) * by + 127)); }

// `src` over `dst` by `a` (0 ... 255): each channel (src * a + dst * (255 - a) + 127) / 255.
// With 255 in src's alpha byte its lane gives a + dst's alpha * (255 - a) / 255, rounded.
inline uint32_t over(uint32_t src, uint32_t a, uint32_t dst) {
  const auto by = static_cast<uint16_t>(a), keep = static_cast<uint16_t>(255 - a);
  return pixel(div255(lanes(src) * by + lanes(dst) * keep + 127));
}

// Two pixels' lanes side by side.
using PairLanes = uint16_t __attribute__((vector_size(16)));

inline PairLanes twice(PixelLanes x) { return PairLanes{x[0], x[1], x[2], x[3], x[0], x[1], x[2], x[3]}; }

// Every pixel of a row made anew two at a time: `pair` takes their lanes to lanes that are then
// divided by 255, `one` does the same for a last odd pixel; `bits` masks what is written.
template <class Pair, class One>
inline void each_pair(uint32_t* row, int n, uint32_t bits, Pair pair, One one) {
  using Bytes = uint8_t __attribute__((vector_size(8)));
  const uint64_t mask = static_cast<uint64_t>(bits) << 32 | bits;
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    Bytes b;
    std::memcpy(&b, row + i, sizeof b);
    const PairLanes x = pair(__builtin_convertvector(b, PairLanes));
    b = __builtin_convertvector((x + 1 + (x >> 8)) >> 8, Bytes);
    uint64_t two;
    std::memcpy(&two, &b, sizeof two);
    two &= mask;
    std::memcpy(row + i, &two, sizeof two);
  }
  for (; i < n; ++i) row[i] = one(row[i]) & bits;
}

// `tint_pixel` across a row.
inline void tint_row(uint32_t* row, int n, PixelLanes by, uint32_t bits) {
  const PairLanes wide = twice(by);
  each_pair(row, n, bits, [&](PairLanes x) { return x * wide + 127; }, [&](uint32_t p) { return tint_pixel(p, by); });
}

// `over` for one colour across a row.
inline void blend_row(uint32_t* row, int n, uint32_t src, uint32_t a, uint32_t bits) {
  const auto keep = static_cast<uint16_t>(255 - a);
  const PairLanes base = twice(lanes(src) * static_cast<uint16_t>(a) + 127);
  each_pair(row, n, bits, [&](PairLanes x) { return base + x * keep; }, [&](uint32_t p) { return over(src, a, p); });
}

// A row of pixels set to one value, several at a time.
inline void fill_row(uint32_t* row, int n, uint32_t value) {
  using Four = uint32_t __attribute__((vector_size(16)));
  const Four four = {value, value, value, value};
  int i = 0;
  for (; i + 4 <= n; i += 4) std::memcpy(row + i, &four, sizeof four);
  for (; i < n; ++i) row[i] = value;
}

}  // namespace pv
