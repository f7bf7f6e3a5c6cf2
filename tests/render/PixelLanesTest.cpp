/*
 * Holds the row loops that work on several pixels at a time to the results of their one-pixel
 * counterparts, bit for bit. Row lengths, starting offsets, tints and masks are crossed with each
 * other, and pixels come from generators with fixed seeds, so a failure can be run again. Division
 * by 255 is checked over its whole range of inputs instead of by samples.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "platform/render/PixelLanes.h"

namespace pv::test {
namespace {

// How the texels' alphas are drawn: the wide loop takes its own ways for four clear or four solid.
enum class Alphas { Any, Edges, Clear, Solid, ClearAndSolid };

// Only ClearAndSolid looks at i: texels 0 to 3 get 0, 255, 0, 255 and texels 4 to 7 get 255, 0,
// 255, 0, so no group of four is all clear or all solid.
uint32_t alpha_for(Alphas kind, int i, std::mt19937& rng) {
  const uint32_t edges[] = {0, 1, 127, 128, 254, 255};
  switch (kind) {
    case Alphas::Any: return rng() & 0xFF;
    case Alphas::Edges: return edges[rng() % 6];
    case Alphas::Clear: return 0;
    case Alphas::Solid: return 255;
    case Alphas::ClearAndSolid: return (i / 4 + i) % 2 ? 255 : 0;
  }
  // Not reached for the kinds above; it gives the function a value on every path.
  return 0;
}

TEST(PixelLanes, TexelsOverARowFourAtATimeAreTheOneByOneLoopsToTheBit) {
  std::mt19937 rng(33);
  std::vector<uint32_t> tints = {0xFFFFFFFF, 0x00000000, 0xFF000000, 0x00FFFFFF, 0x80FF0001, 0xFE7F80FF, 0x01020304};
  for (int i = 0; i < 6; ++i) tints.push_back(rng());
  const Alphas kinds[] = {Alphas::Any, Alphas::Edges, Alphas::Clear, Alphas::Solid, Alphas::ClearAndSolid};
  // The lengths run from rows too short for one group of four, through exact multiples, to rows
  // with one to three pixels left over.
  for (uint32_t by : tints)
    for (Alphas kind : kinds)
      for (uint32_t bits : {0xFFFFFFFFu, 0x00FFFFFFu})
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 64})
          for (int start = 0; start < 4; ++start) {  // rows that begin off a 16-byte boundary
            std::vector<uint32_t> texels(start + n), row(start + n);
            for (int i = 0; i < n; ++i) texels[start + i] = alpha_for(kind, i, rng) << 24 | (rng() & 0xFFFFFF);
            for (int i = 0; i < n; ++i) row[start + i] = i < 2 ? (i ? 0xFFFFFFFF : 0) : rng();  // with the channels' edges
            for (bool tinted : {true, false}) {
              auto wide = row, one = row;
              if (tinted) {
                texels_over_row<true>(texels.data() + start, wide.data() + start, n, lanes(by), bits);
                texels_over_row_one_by_one<true>(texels.data() + start, one.data() + start, n, lanes(by), bits);
              } else {
                texels_over_row<false>(texels.data() + start, wide.data() + start, n, lanes(by), bits);
                texels_over_row_one_by_one<false>(texels.data() + start, one.data() + start, n, lanes(by), bits);
              }
              // Whole vectors are compared, so the zero pixels in front of start must come out the
              // same as well.
              ASSERT_EQ(wide, one) << std::hex << "tint " << by << " mask " << bits << std::dec << " tinted " << tinted
                                   << " n " << n << " from " << start;
            }
          }
}

TEST(PixelLanes, RowsTintedAndBlendedSeveralAtATimeAreEachPixelsOwnToTheBit) {
  std::mt19937 rng(34);
  std::vector<uint32_t> colours = {0xFFFFFFFF, 0x00000000, 0xFF000000, 0x00FFFFFF, 0x80FF0001};
  for (int i = 0; i < 6; ++i) colours.push_back(rng());
  for (uint32_t colour : colours)
    for (uint32_t bits : {0xFFFFFFFFu, 0x00FFFFFFu})
      for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 64})
        for (int start = 0; start < 4; ++start) {
          std::vector<uint32_t> row(start + n);
          for (int i = 0; i < n; ++i) row[start + i] = i < 2 ? (i ? 0xFFFFFFFF : 0) : rng();
          auto tinted = row, blended = row;
          tint_row(tinted.data() + start, n, lanes(colour), bits);
          const uint32_t a = colour >> 24;
          // The colour goes in made solid and its alpha apart: 0x80FF0001 becomes 0xFFFF0001 with
          // a = 128.
          blend_row(blended.data() + start, n, colour | 0xFF000000, a, bits);
          for (int i = start; i < start + n; ++i) {
            // Expected values come from the untouched row, masked afterwards, so under 0x00FFFFFF
            // the top byte must be zero.
            ASSERT_EQ(tinted[i], tint_pixel(row[i], lanes(colour)) & bits) << std::hex << colour << std::dec << " n " << n << " at " << i;
            ASSERT_EQ(blended[i], over(colour | 0xFF000000, a, row[i]) & bits) << std::hex << colour << std::dec << " n " << n << " at " << i;
          }
        }
}

// The single-lane check stops at 65279, the last value whose quotient is 255, since 255 * 256 is
// 65280.
TEST(PixelLanes, EveryLaneIsDividedBy255AsTheDivisionDoes) {
  // A tint or blend reaches at most 255 * 255 + 127 in a lane.
  for (uint32_t x = 0; x <= 65279; ++x) ASSERT_EQ(div255(PixelLanes{static_cast<uint16_t>(x)})[0], x / 255) << x;
#if defined(__SSE2__)
  for (uint32_t x = 0; x <= 65535; x += 8) {
    // The aligned load and store need addresses on a 16-byte boundary.
    alignas(16) uint16_t in[8], out[8];
    for (uint32_t i = 0; i < 8; ++i) in[i] = static_cast<uint16_t>(x + i);
    _mm_store_si128(reinterpret_cast<__m128i*>(out), div255_lanes(_mm_load_si128(reinterpret_cast<const __m128i*>(in))));
    for (uint32_t i = 0; i < 8; ++i) ASSERT_EQ(out[i], (x + i) / 255) << x + i;
  }
#endif
}

TEST(PixelLanes, AlikeTexelsAreCountedUpToTheFirstThatDiffers) {
  std::mt19937 rng(35);
  for (const auto& [bits, alpha] : {std::pair{0xFFFFFFFFu, 0u}, std::pair{0x00FFFFFFu, 0xFF000000u}})
    for (int n = 0; n <= 13; ++n)
      for (int differs = 0; differs <= n; ++differs) {  // the first unlike texel, or none at n
        const uint32_t t = (rng() & bits) | alpha;
        // One spare element keeps the data pointer valid when n is 0.
        std::vector<uint32_t> texels(n + 1);
        // Under the full mask these are exact copies of t; under 0x00FFFFFF their alphas vary and
        // must be ignored.
        for (int i = 0; i < n; ++i) texels[i] = t ^ (rng() & ~bits);  // alike once masked
        // Unlike by one bit the mask keeps, in the colour or (where kept) in alpha.
        if (differs < n) texels[differs] ^= 1u << (rng() % (bits == 0xFFFFFFFF ? 32 : 24));
        // Texels after the unlike one match again, so with n = 13 and differs = 5 the count must
        // stop at 5, not reach 12.
        ASSERT_EQ(alike_texels(texels.data(), n, t, bits, alpha), differs) << "n " << n << " mask " << std::hex << bits;
      }
}

TEST(PixelLanes, TexelsOverARowLeaveWhatTheyDoNotCover) {
  // Clear texels, whatever their colour, leave the row's pixels as they were, alpha included.
  const std::vector<uint32_t> texels = {0x00FFFFFF, 0x00123456, 0x00000000, 0x00ABCDEF, 0xFF102030};
  std::vector<uint32_t> row = {0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00, 0x01020304};
  texels_over_row<false>(texels.data(), row.data(), 5, lanes(0xFFFFFFFF), 0x00FFFFFF);
  // The solid fifth texel replaces its pixel and is masked, so 0xFF102030 lands as 0x00102030,
  // while the first four keep even their top bytes despite the mask.
  EXPECT_EQ(row, (std::vector<uint32_t>{0x11223344, 0x55667788, 0x99AABBCC, 0xDDEEFF00, 0x00102030}));
}

}  // namespace
}  // namespace pv::test
