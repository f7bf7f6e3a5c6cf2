#pragma once
#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>

namespace pv {

// The engine's one seeded source of random numbers.
class Random {
public:
  explicit Random(uint32_t seed = 1) : gen_(seed) {}
  void seed(uint32_t s) { gen_.seed(s); }
  int range(int a, int b);  // uniform, both ends included; order of a and b does not matter
  float unit();             // uniform in [0, 1)

  // The whole state, as text, so that a replayed match draws the same numbers.
  std::string state() const;
  bool set_state(const std::string& text);
  void write_state(std::ostream& out) const;

private:
  std::mt19937 gen_;
};

}  // namespace pv
