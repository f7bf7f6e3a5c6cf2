#pragma once
#include <array>
#include <vector>

namespace pv {

// The end tests of a match, in the order they run: each test that holds gives a winner
// (0..3 a player, 4 a failed mission), and the last one given is the one that stays.
class MatchEnd {
public:
  static constexpr int mission_failed = 4;
  // `out[i]`: player i's tank is out (players the mode lacks are never out).
  static std::vector<int> winners(int gametype, const std::array<bool, 4>& out);
};

}  // namespace pv
