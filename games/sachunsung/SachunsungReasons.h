#pragma once
#include "kit/handoff/ResultReason.h"

// Why a card board ends beyond the shared reasons: every card taken off.
namespace pv::sachunsung_reasons {

inline constexpr ResultReason board_cleared{
    .name = "board_cleared",
    .to_winner = true,
    .own = {"Board cleared", "카드를 모두 지웠어요"},
    .first = {"Cleared the board first", "먼저 카드를 모두 지웠어요"},
    .other = {"Opponent cleared the board first", "상대가 먼저 카드를 모두 지웠어요"},
};
inline constexpr const ResultReason* all[] = {&board_cleared};

}  // namespace pv::sachunsung_reasons
