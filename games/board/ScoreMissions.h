#pragma once
#include <span>

#include "kit/profile/MissionTexts.h"

namespace pv {

// The board games' mission stages write no parameters of their own: each game makes its stage
// harder from GAME + "_single_stage". A game gives its ranges of stages and their texts.
struct ScoreStages {
  int first, last;
  const char* eng;
  const char* kor;
};

class ScoreMissions {
public:
  // The texts of the range holding `stage`; empty outside the table. Every stage pays the score.
  static MissionTexts texts(std::span<const ScoreStages> table, int stage, bool kor);
};

}  // namespace pv
