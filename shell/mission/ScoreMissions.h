#pragma once
#include <string>

#include "shell/mission/MissionTexts.h"

namespace pv {

// Ru-Dide-Daze's and Zeriv Ivavavur's 36 stages. They write no parameters of their own: each
// game makes its stage harder from GAME + "_single_stage".
class ScoreMissions {
public:
  static MissionTexts texts(const std::string& game, int stage, bool kor);
};

}  // namespace pv
