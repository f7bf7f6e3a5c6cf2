#pragma once
#include "kit/profile/MissionTexts.h"

namespace pv {

class PreferenceStore;

// Zeza Duduvo's 20 stages: ladybugs to catch or computer tanks to destroy, and how hard the
// computer tanks fight.
class ZezaDuduvoMissions {
public:
  static constexpr int stages = 20;
  // Writes the arena parameters (a stage's own values over the defaults), the coin multiplier
  // and hearts, and returns the stage's texts.
  static MissionTexts write(PreferenceStore& prefs, int stage, bool kor);
};

}  // namespace pv
