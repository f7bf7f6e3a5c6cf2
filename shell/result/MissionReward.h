#pragma once
#include <optional>
#include <string>

namespace pv {

// What a won mission pays and unlocks.
class MissionReward {
public:
  // Coins: c × X truncated to hundredths and then to whole coins, where X is the game's coin
  // measure of `last` (GameProfile::coin_measure: fewer turns paying more for a game ranked by
  // turns, the score itself by default). A won mission never costs coins: a reward
  // below 0 pays 0.
  static int coins(const std::string& game, float multiplier, int last);
  // The hearts to show and pay: the stage's own reward when the stage has no turn limit (0 or
  // less) or was won within it; nothing when a turn-limited stage took too many turns.
  static std::optional<int> hearts(int turn_limit, int turn_last, int reward_heart);
  // The unlock key after winning `stage`: one more when the won stage is the highest unlocked
  // and the game has stages left (GameProfile::last_unlock), else unchanged.
  static int unlock_after_win(const std::string& game, int unlock, int stage);
};

}  // namespace pv
