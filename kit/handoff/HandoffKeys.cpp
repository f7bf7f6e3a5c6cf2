/*
 * Copies the preference keys into a struct that does not follow later changes to the store, and
 * turns that struct into JSON.
 */
#include "kit/handoff/HandoffKeys.h"

#include "platform/store/PreferenceStore.h"
#include "kit/language/Language.h"
#include "kit/handoff/PlayMode.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

HandoffKeys HandoffKeys::read(PreferenceStore& prefs, const std::string& game) {
  HandoffKeys k;
  k.gametype = prefs.get_int(keys::gametype);
  // Only the exact value 1 marks an attempt.
  k.tryrank = prefs.get_int(keys::tryrank) == 1;
  k.kor = Language::korean(prefs);
  // Modes 0 to 2 fill both texts; 3 and 4 keep the empty defaults.
  if (k.gametype < modes::team)
    for (int n = 0; n < 2; ++n) k.items[n] = prefs.get_text(keys::item(n));
  k.stage = prefs.get_int(keys::single_stage(game));
  k.mission = prefs.get_text(keys::single_mission(game));
  return k;
}

nlohmann::json HandoffKeys::to_json() const {
  return {{"gametype", gametype}, {"tryrank", tryrank}, {"kor", kor}, {"items", items}, {"stage", stage}, {"mission", mission}};
}

}  // namespace pv
