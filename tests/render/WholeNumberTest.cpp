#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "platform/render/WholeNumber.h"

namespace pv::test {
namespace {

TEST(WholeNumber, IsTheLibrarysRoundingToTheLastBit) {
  const float edges[] = {0.0f, -0.0f, 0.5f, -0.5f, 1.5f, -1.5f, 2.5f, -2.5f, 0.49999997f, -0.49999997f, 0.50000006f,
                         254.5f, 254.49998f, 8388607.5f, -8388607.5f, 8388608.0f, 16777215.0f, 1e10f, -1e10f,
                         std::nextafter(0.5f, 0.0f), std::nextafter(1.5f, 2.0f), 1e-30f, -1e-30f};
  for (float x : edges) EXPECT_EQ(whole_number(x), std::llround(x)) << x;
  // Floats of both signs up to 2^33, from their bits.
  std::mt19937 rng(5);
  for (int i = 0; i < 2'000'000; ++i) {
    uint32_t bits = rng() & 0xDFFFFFFFu;
    float x;
    std::memcpy(&x, &bits, sizeof x);
    ASSERT_EQ(whole_number(x), std::llround(x)) << x;
  }
  // What does not fit goes to the library, and so comes out as the library's.
  EXPECT_EQ(whole_number(3e19f), std::llround(3e19f));
}

}  // namespace
}  // namespace pv::test
