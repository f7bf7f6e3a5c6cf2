#pragma once
#include "kit/handoff/ResultReason.h"

// Why an artillery duel ends: a tank blown up by a shot, or the mission's turns used up. A
// mission tells the one player's side, so the computer's tank blown up has a reason of its own.
namespace pv::dediduvuzev_reasons {

inline constexpr Bilingual kOwnTankOut{"Tank blown up", "탱크가 폭파됐어요"};
inline constexpr Bilingual kEnemyTankOut{"Enemy tank blown up", "상대 탱크를 폭파했어요"};

inline constexpr ResultReason tank_destroyed{.name = "tank_destroyed", .own = kOwnTankOut, .other = kEnemyTankOut};
inline constexpr ResultReason enemy_destroyed{.name = "enemy_destroyed", .to_winner = true, .own = kEnemyTankOut, .other = kOwnTankOut};
inline constexpr ResultReason out_of_turns{
    .name = "out_of_turns",
    .own = {"Out of turns", "턴을 모두 썼어요"},
    .other = {"Opponent out of turns", "상대가 턴을 모두 썼어요"},
};
inline constexpr const ResultReason* all[] = {&tank_destroyed, &enemy_destroyed, &out_of_turns};

}  // namespace pv::dediduvuzev_reasons
