#pragma once

// The six game names: the values of "nametogo", the prefix of the per-game preference keys,
// and with "_game" the name of each game's screen. What each game is to the shell is its row
// in shell/profile/GameProfiles.cpp.
namespace pv::games {

inline constexpr char zezaduduvo[] = "zezaduduvo";
inline constexpr char dediduvuzev[] = "dediduvuzev";
inline constexpr char ninja[] = "ninja";
inline constexpr char sachunsung[] = "sachunsung";
inline constexpr char jewel[] = "jewel";
inline constexpr char duck[] = "duck";

}  // namespace pv::games
