#pragma once
#include <span>
#include <string>

#include "kit/language/Bilingual.h"

namespace pv {

// Why a match ended, written beside "winner" so the result screen can say it under WIN/LOSE.
// A reason happens to one side: to the side that lost (its energy, its clock) or, with
// `to_winner`, to the side that won (it reached the goal). The shared ones are below; a game
// with reasons of its own lists them in its row (GameProfile::reasons).
struct ResultReason {
  const char* name = "";  // the text kept in "result_reason"; empty: no reason
  bool to_winner = false;
  Bilingual own{};    // on the panel of the side it happened to
  Bilingual first{};  // the same, in a race against another player; empty: `own`
  Bilingual other{};  // on the other side's panel
};

namespace result_reasons {

inline constexpr ResultReason none{};
inline constexpr ResultReason out_of_energy{
    .name = "out_of_energy",
    .own = {"Out of energy", "에너지가 바닥났어요"},
    .other = {"Opponent out of energy", "상대의 에너지가 바닥났어요"},
};
inline constexpr ResultReason time_up{
    .name = "time_up",
    .own = {"Time up", "시간 초과"},
    .other = {"Opponent's time is up", "상대의 시간이 끝났어요"},
};
inline constexpr ResultReason goal_reached{
    .name = "goal_reached",
    .to_winner = true,
    .own = {"Goal reached", "목표 달성"},
    .first = {"Reached the goal first", "먼저 목표 달성"},
    .other = {"Opponent reached the goal first", "상대가 먼저 목표 달성"},
};

// The reason named `name` among a game's own and then the shared ones; null when none is.
const ResultReason* find(std::span<const ResultReason* const> own, const std::string& name);

}  // namespace result_reasons
}  // namespace pv
