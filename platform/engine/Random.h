#pragma once
#include <cstdint>
#include <random>

namespace pv {

// The engine's one seeded source of random numbers.
class Random {
public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  int range(int a, int b);  // uniform, both ends included; order of a and b does not matter
  float unit();             // uniform in [0, 1)

private:
  std::mt19937 gen_;
};

}  // namespace pv
