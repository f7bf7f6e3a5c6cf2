#pragma once
#include <string>

namespace pv {

// Numbers read out of object and picture names: "tank2" is player 3's tank, "cube24_13" a
// block of kind 1.
class NameDigits {
public:
  // The first of lo..hi whose decimal text occurs in the name, else `none`.
  static int first_of(const std::string& name, int lo, int hi, int none) {
    for (int k = lo; k <= hi; ++k)
      if (name.find(std::to_string(k)) != std::string::npos) return k;
    return none;
  }
  // The smallest whole number 0..max whose decimal text occurs in the name, else 0.
  static int smallest(const std::string& name, int max) { return first_of(name, 0, max, 0); }
};

}  // namespace pv
