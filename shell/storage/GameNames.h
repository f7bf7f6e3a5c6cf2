#pragma once
#include <array>
#include <string_view>

// The six game names: the values of "nametogo", the prefix of the per-game preference keys,
// and with "_game" the name of each game's screen.
namespace pv::games {

inline constexpr char zezaduduvo[] = "zezaduduvo";
inline constexpr char dediduvuzev[] = "dediduvuzev";
inline constexpr char ninja[] = "ninja";
inline constexpr char sachunsung[] = "sachunsung";
inline constexpr char jewel[] = "jewel";
inline constexpr char duck[] = "duck";

inline constexpr std::array<std::string_view, 6> all = {zezaduduvo, dediduvuzev, ninja, sachunsung, jewel, duck};

}  // namespace pv::games
