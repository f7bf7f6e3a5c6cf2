#include "platform/engine/Random.h"

#include <utility>

namespace pv {

int Random::range(int a, int b) {
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(gen_);
}

float Random::unit() {
  // generate_canonical may return 1.0 on some libraries; fold it back into [0, 1).
  float v = std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_);
  return v >= 1.0f ? 0.0f : v;
}

}  // namespace pv
