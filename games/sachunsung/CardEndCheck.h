#pragma once
#include <vector>

namespace pv {

// What a board's remaining kinds mean after a removal: play goes on while some kind is left
// twice (whether that pair can still be joined is not asked); a board of single cards only is
// cleared, and the heart cards among them mark their letters.
class CardEndCheck {
public:
  enum class Outcome { play, clear, win };
  struct Verdict {
    Outcome outcome = Outcome::play;
    std::vector<int> letters;  // heart letters of the heart cards left, in list order
  };
  static Verdict judge(const std::vector<int>& kinds);
};

}  // namespace pv
