#include "kit/handoff/ResultReason.h"

#include <array>
#include <utility>

namespace pv::result_reason {

namespace {

constexpr std::array<std::pair<ResultReason, const char*>, 8> kNames{{
    {ResultReason::none, ""},
    {ResultReason::out_of_energy, "out_of_energy"},
    {ResultReason::time_up, "time_up"},
    {ResultReason::tank_destroyed, "tank_destroyed"},
    {ResultReason::out_of_turns, "out_of_turns"},
    {ResultReason::goal_reached, "goal_reached"},
    {ResultReason::board_cleared, "board_cleared"},
    {ResultReason::last_standing, "last_standing"},
}};

}  // namespace

std::string name(ResultReason r) {
  for (const auto& [reason, text] : kNames)
    if (reason == r) return text;
  return "";
}

ResultReason parse(const std::string& text) {
  for (const auto& [reason, name] : kNames)
    if (text == name) return reason;
  return ResultReason::none;
}

bool happens_to_winner(ResultReason r) {
  return r == ResultReason::goal_reached || r == ResultReason::board_cleared || r == ResultReason::last_standing;
}

}  // namespace pv::result_reason
