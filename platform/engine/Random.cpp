/*
 * Draws numbers from one generator whose state can be saved as text and put back.
 */
#include "platform/engine/Random.h"

#include <sstream>
#include <utility>

namespace pv {

int Random::range(int a, int b) {
  // uniform_int_distribution requires a <= b.
  if (a > b) std::swap(a, b);
  return std::uniform_int_distribution<int>(a, b)(gen_);
}

float Random::unit() {
  // generate_canonical may return 1.0 on some libraries; fold it back into [0, 1).
  float v = std::uniform_real_distribution<float>(0.0f, 1.0f)(gen_);
  return v >= 1.0f ? 0.0f : v;
}

void Random::write_state(std::ostream& out) const { out << gen_; }

std::string Random::state() const {
  std::ostringstream out;
  out << gen_;
  return out.str();
}

bool Random::set_state(const std::string& text) {
  std::istringstream in(text);
  // Parsing into a separate generator leaves gen_ as it was when the text cannot be read.
  std::mt19937 g;
  in >> g;
  if (in.fail()) return false;
  gen_ = g;
  return true;
}

}  // namespace pv
