#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace pv {

class PreferenceStore;

// The preference keys a game finds when its screen starts.
struct HandoffKeys {
  int gametype = 0;   // play mode (kit/handoff/PlayMode.h)
  bool tryrank = false;  // a ranking attempt
  bool kor = false;   // "lang" is "Korean"
  // The items each player bought, one digit per item. Empty in the four-player modes, which
  // skip the shop: what "item0" and "item1" hold then belongs to an older game.
  std::array<std::string, 2> items;
  int stage = 0;        // GAME + "_single_stage": the chosen stage number minus 1
  std::string mission;  // GAME + "_single_mission": the stage's mission text

  static HandoffKeys read(PreferenceStore& prefs, const std::string& game);
  // Mode, items, stage and mission, as a replay's header shows them.
  nlohmann::json to_json() const;
};

}  // namespace pv
