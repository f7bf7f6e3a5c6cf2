#pragma once

// The game's name: the value of "nametogo", the prefix of its preference keys, and with
// "_game" the name of its screen.
namespace pv::games {

inline constexpr char duck[] = "duck";

}  // namespace pv::games
