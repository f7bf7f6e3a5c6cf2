#pragma once
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pv {

// A pixel's four 8-bit channels widened to 16 bits each, in the pixel's own byte order, so
// that tinting and blending work on all four at once. A lane reaches at most 255 * 255 + 127,
// which lets a division by 255 be done by shifts with the same result as the division.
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

// x / 255 in every lane, exact for 0 ... 65279 (above, x + 1 + (x >> 8) wraps round).
inline PixelLanes div255(PixelLanes x) { return (x + 1 + (x >> 8)) >> 8; }

#if defined(__SSE2__)
// x / 255 in every 16-bit lane, exact for every value: x * 0x8081 >> 23, whose high half
// one instruction gives.
inline __m128i div255_lanes(__m128i x) {
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
#endif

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
#if defined(__SSE2__)
  // Four at a time: the same lanes, two pixels' in each register.
  const __m128i zero = _mm_setzero_si128(), wide_mask = _mm_set1_epi32(static_cast<int>(bits));
  const auto made = [&](__m128i x) {
    return div255_lanes(reinterpret_cast<__m128i>(pair(reinterpret_cast<PairLanes>(x))));
  };
  for (; i + 4 <= n; i += 4) {
    auto* at = reinterpret_cast<__m128i*>(row + i);
    const __m128i four = _mm_loadu_si128(at);
    const __m128i out = _mm_packus_epi16(made(_mm_unpacklo_epi8(four, zero)), made(_mm_unpackhi_epi8(four, zero)));
    _mm_storeu_si128(at, _mm_and_si128(out, wide_mask));
  }
#endif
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

// How many of the `n` texels from `texels` on are `t` once masked by `bits` and given `alpha`:
// the count stops at the first that differs. Four compared at a time where SSE2 is.
inline int alike_texels(const uint32_t* texels, int n, uint32_t t, uint32_t bits, uint32_t alpha) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i want = _mm_set1_epi32(static_cast<int>(t)), mask = _mm_set1_epi32(static_cast<int>(bits));
  const __m128i given = _mm_set1_epi32(static_cast<int>(alpha));
  for (; i + 4 <= n; i += 4) {
    const __m128i four = _mm_or_si128(_mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i)), mask), given);
    const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, want)));
    if (same != 0xF) return i + __builtin_ctz(~same);
  }
#endif
  while (i < n && ((texels[i] & bits) | alpha) == t) ++i;
  return i;
}

// Texels over a row, each tinted by `by` first when `kTint`, then laid over its pixel by its own
// alpha (0 leaves the pixel as it is, 255 replaces it); `bits` masks what is written. One pixel
// at a time: the reference for the wider loop below.
template <bool kTint>
inline void texels_over_row_one_by_one(const uint32_t* texels, uint32_t* row, int n, PixelLanes by, uint32_t bits) {
  for (int i = 0; i < n; ++i) {
    uint32_t c = kTint ? tint_pixel(texels[i], by) : texels[i];
    const uint32_t a = c >> 24;
    if (a == 0) continue;
    if (a < 255) c = over(c | 0xFF000000, a, row[i]);
    row[i] = c & bits;
  }
}

#if defined(__SSE2__)

// `texels_over_row_one_by_one` four pixels at a time, two pixels' lanes in each register; four
// clear texels leave their pixels without reading them, four solid ones are written as they are.
template <bool kTint>
inline void texels_over_row(const uint32_t* texels, uint32_t* row, int n, PixelLanes by, uint32_t bits) {
  const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(127), full = _mm_set1_epi16(255);
  const __m128i wide = _mm_set_epi16(by[3], by[2], by[1], by[0], by[3], by[2], by[1], by[0]);
  const __m128i alpha_lanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0), mask = _mm_set1_epi32(static_cast<int>(bits));
  const auto tinted = [&](__m128i x) { return div255_lanes(_mm_add_epi16(_mm_mullo_epi16(x, wide), round)); };
  const auto over_lanes = [&](__m128i src, __m128i dst) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, 0xFF), 0xFF);
    const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(src, alpha_lanes), a), _mm_mullo_epi16(dst, _mm_sub_epi16(full, a)));
    return div255_lanes(_mm_add_epi16(mixed, round));
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    if constexpr (kTint) c = _mm_packus_epi16(tinted(_mm_unpacklo_epi8(c, zero)), tinted(_mm_unpackhi_epi8(c, zero)));
    const __m128i alpha = _mm_srli_epi32(c, 24), clear = _mm_cmpeq_epi32(alpha, zero);
    const int clear_ones = _mm_movemask_ps(_mm_castsi128_ps(clear));
    if (clear_ones == 0xF) continue;
    auto* at = reinterpret_cast<__m128i*>(row + i);
    const bool solid = clear_ones == 0 && _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255)))) == 0xF;
    if (solid) {
      _mm_storeu_si128(at, _mm_and_si128(c, mask));
      continue;
    }
    const __m128i dst = _mm_loadu_si128(at);
    const __m128i lo = over_lanes(_mm_unpacklo_epi8(c, zero), _mm_unpacklo_epi8(dst, zero));
    const __m128i hi = over_lanes(_mm_unpackhi_epi8(c, zero), _mm_unpackhi_epi8(dst, zero));
    const __m128i out = _mm_and_si128(_mm_packus_epi16(lo, hi), mask);
    _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, dst), _mm_andnot_si128(clear, out)));
  }
  texels_over_row_one_by_one<kTint>(texels + i, row + i, n - i, by, bits);
}

#else

template <bool kTint>
inline void texels_over_row(const uint32_t* texels, uint32_t* row, int n, PixelLanes by, uint32_t bits) {
  texels_over_row_one_by_one<kTint>(texels, row, n, by, bits);
}

#endif

}  // namespace pv
