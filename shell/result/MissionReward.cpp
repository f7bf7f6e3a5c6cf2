/*
 * Works out what a won mission pays and unlocks; the game's row supplies the coin measure and the
 * last stage, with plain fallbacks for an unknown game.
 */
#include "shell/result/MissionReward.h"

#include <climits>

#include "kit/profile/GameProfile.h"

namespace pv {

int MissionReward::coins(const std::string& game, float multiplier, int last) {
  const GameProfile* g = GameProfile::of(game);
  float x = g ? g->coin_measure(last) : static_cast<float>(last);
  float hundredths = multiplier * x * 100.0f;
  // Clamped before the conversion, which is undefined for values an int cannot hold.
  if (!(hundredths > 0)) return 0;
  if (hundredths >= static_cast<float>(INT_MAX)) return INT_MAX / 100;
  // A multiplier of 0.5 on a measure of 25 gives 1250 hundredths, which pays 12 coins.
  return static_cast<int>(hundredths) / 100;
}

std::optional<int> MissionReward::hearts(int turn_limit, int turn_last, int reward_heart) {
  // With a limit of 10, a win in 9 turns pays the hearts and one in 10 does not.
  if (turn_limit <= 0 || turn_last < turn_limit) return reward_heart;
  return std::nullopt;
}

int MissionReward::unlock_after_win(const std::string& game, int unlock, int stage) {
  const GameProfile* g = GameProfile::of(game);
  int last_unlock = g ? g->last_unlock() : GameProfile::stage_buttons - 1;
  return unlock < last_unlock && unlock == stage ? unlock + 1 : unlock;
}

}  // namespace pv
