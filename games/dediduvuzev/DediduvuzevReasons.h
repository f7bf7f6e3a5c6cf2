#pragma once
#include "kit/handoff/ResultReason.h"

// Why an artillery duel ends. A mission tells the one player's side, so the computer's tank
// destroyed has a reason of its own.
namespace pv::dediduvuzev_reasons {

inline constexpr ResultReason tank_destroyed{
    .name = "tank_destroyed",
    .own = {"Tank destroyed", "탱크가 파괴됐어요"},
    .other = {"Enemy tank destroyed", "상대 탱크를 파괴했어요"},
};
inline constexpr ResultReason enemy_destroyed{
    .name = "enemy_destroyed",
    .to_winner = true,
    .own = {"Enemy tank destroyed", "상대 탱크를 파괴했어요"},
    .other = {"Tank destroyed", "탱크가 파괴됐어요"},
};
inline constexpr ResultReason out_of_turns{
    .name = "out_of_turns",
    .own = {"Out of turns", "턴을 모두 썼어요"},
    .other = {"Opponent out of turns", "상대가 턴을 모두 썼어요"},
};
inline constexpr const ResultReason* all[] = {&tank_destroyed, &enemy_destroyed, &out_of_turns};

}  // namespace pv::dediduvuzev_reasons
