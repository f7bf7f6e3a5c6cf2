#pragma once
#include <vector>

#include "games/board/RandomPick.h"

namespace pv {

// The deal of a board of n cards: count_card2 of them in pairs, the rest in fours of a kind,
// and what is left over (at most three) as single cards that never match. Each kind is drawn
// once; the deal is then shuffled.
class CardDeal {
public:
  // The kinds, one per card in the order of creation, or empty when n cards cannot be dealt
  // (more kinds needed than there are). A pair count above n is cut to the largest even
  // number not above n and written back.
  static std::vector<int> f_readycard(int n, int& count_card2, const RandomPick::Draw& draw);
  static int kinds_needed(int n, int count_card2);
};

}  // namespace pv
