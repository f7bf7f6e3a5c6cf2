#pragma once
#include "shell/mission/MissionTexts.h"

namespace pv {

class PreferenceStore;

// Ru-Dide-Daze's and Zeriv Ivavavur's 36 stages. They write no parameters of their own: each
// game makes its stage harder from GAME + "_single_stage".
class ScoreMissions {
public:
  static MissionTexts sachunsung(PreferenceStore& prefs, int stage, bool kor);
  static MissionTexts jewel(PreferenceStore& prefs, int stage, bool kor);
};

}  // namespace pv
