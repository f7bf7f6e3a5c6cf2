/*
 * Lists the winner of each end condition that holds, from the players' out flags alone; the order
 * of the tests matters because several can hold at once.
 */
#include "games/zezaduduvo/MatchEnd.h"

namespace pv {

std::vector<int> MatchEnd::winners(int gametype, const std::array<bool, 4>& out) {
  std::vector<int> w;
  auto all_out = [&](std::initializer_list<int> players) {
    for (int p : players)
      if (!out[p]) return false;
    return true;
  };
  auto test = [&](std::initializer_list<int> players, int winner) {
    if (all_out(players)) w.push_back(winner);
  };
  switch (gametype) {
    case 0: test({0}, mission_failed); break;
    case 1: test({0, 1}, mission_failed); break;
    case 2:
      // If both players are out in the same frame, the list is 1, 0, so 0 comes last.
      test({0}, 1);
      test({1}, 0);
      break;
    case 3:
      test({0, 3}, 1);
      test({1, 2}, 0);
      break;
    case 4:
      test({0, 1, 2}, 3);
      test({1, 2, 3}, 0);
      test({2, 3, 0}, 1);
      test({3, 0, 1}, 2);
      break;
    default: break;
  }
  return w;
}

}  // namespace pv
