#pragma once
#include <string>

namespace pv {

// Why a match ended, written beside "winner" so the result screen can say it under WIN/LOSE.
// Each reason happens to one side: `loser` reasons to the side that lost (its energy, its
// clock, its tank), `winner` reasons to the side that won (it reached the goal).
enum class ResultReason { none, out_of_energy, time_up, tank_destroyed, out_of_turns, goal_reached, board_cleared, last_standing };

namespace result_reason {

// The text kept in the preference key, and back; an unknown text reads as none.
std::string name(ResultReason r);
ResultReason parse(const std::string& text);
// True when the reason happened to the side that won.
bool happens_to_winner(ResultReason r);

}  // namespace result_reason
}  // namespace pv
