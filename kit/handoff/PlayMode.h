#pragma once

// The play modes held in "gametype".
namespace pv::modes {

inline constexpr int single_mission = 0;  // player 1 alone plays a mission stage
inline constexpr int coop_mission = 1;    // both players play one mission stage, coins shared
inline constexpr int versus = 2;          // two players against each other
inline constexpr int team = 3;            // players 1 and 4 against players 2 and 3
inline constexpr int free_for_all = 4;    // players 1 to 4, each for themselves

// The mission modes pay rewards and unlock stages; the others only show who won.
inline constexpr bool is_mission(int gametype) { return gametype <= coop_mission; }

}  // namespace pv::modes
