#pragma once
#include "kit/handoff/ResultReason.h"

// Why a tank battle ends beyond the shared reasons (a mission's goal is the shared one).
namespace pv::zezaduduvo_reasons {

inline constexpr ResultReason tank_destroyed{
    .name = "tank_destroyed",
    .own = {"Tank destroyed", "탱크가 파괴됐어요"},
    .other = {"Enemy tank destroyed", "상대 탱크를 파괴했어요"},
};
// Team and free-for-all: the side with a tank left wins.
inline constexpr ResultReason last_standing{
    .name = "last_standing",
    .to_winner = true,
    .own = {"Last tank standing", "끝까지 살아남았어요"},
    .other = {"Tank destroyed", "탱크가 파괴됐어요"},
};
inline constexpr const ResultReason* all[] = {&tank_destroyed, &last_standing};

}  // namespace pv::zezaduduvo_reasons
