/*
 * Splits a count of hundredths into clock parts; negative counts show as 00:00:00, and minutes run
 * past 59 without hours.
 */
#include "games/common/PlayTime.h"

namespace pv {

namespace {

std::string two_digits(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

std::string PlayTime::text(int hundredths) {
  int v = hundredths < 0 ? 0 : hundredths;
  return two_digits(v / 6000) + ":" + two_digits(v / 100 % 60) + ":" + two_digits(v % 100);
}

}  // namespace pv
