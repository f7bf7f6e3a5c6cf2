#pragma once
#include <string>

namespace pv {

// A ranking attempt's time in hundredths of a second, shown as minutes, seconds and hundredths,
// each with at least two digits, joined by ":" (6512 shows as 01:05:12).
class PlayTime {
public:
  static std::string text(int hundredths);
};

}  // namespace pv
