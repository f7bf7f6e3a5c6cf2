/*
 * Reads numbers out of names by plain substring search.
 */
#include "platform/engine/Players.h"

namespace pv {

int Players::contains_one(const std::string& name) { return name.find('1') == std::string::npos ? 0 : 1; }

int Players::contains_underscore_one(const std::string& name) { return name.find("_1") == std::string::npos ? 0 : 1; }

int Players::first_of(const std::string& name, int from, int to, int none) {
  // Tries low numbers first; when from is above to, nothing is tried and none is returned.
  for (int n = from; n <= to; ++n)
    if (name.find(std::to_string(n)) != std::string::npos) return n;
  return none;
}

}  // namespace pv
