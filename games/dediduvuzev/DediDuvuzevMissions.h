#pragma once
#include "kit/profile/MissionTexts.h"

namespace pv {

class PreferenceStore;

// Dedi Duvuzev's 36 stages: four rows of nine computer bullets, turn limits and rewards.
class DediDuvuzevMissions {
public:
  // Writes the stage's turn limit, bullet, coin multiplier and hearts (after the defaults)
  // and returns its texts.
  static MissionTexts write(PreferenceStore& prefs, int stage, bool kor);
};

}  // namespace pv
