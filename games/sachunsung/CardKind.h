#pragma once

// The card kinds of Ru-Dide-Daze: pair kinds are dealt two or four times to a board, single
// cards at most once (so they never match); five of the single cards carry a heart letter, and
// three pictures are the backs of hidden cards.
namespace pv::card_kind {

inline constexpr int pair_kinds = 83;    // kinds 0 to 82
inline constexpr int first_single = 83;  // 83 to 90
inline constexpr int last_single = 90;
inline constexpr int first_heart = 86;   // 86 + k stands for heart letter k
inline constexpr int first_back = 91;    // 91 to 93, never dealt
inline constexpr int last_back = 93;

inline constexpr bool is_heart(int kind) { return kind >= first_heart && kind <= last_single; }
inline constexpr int heart_letter(int kind) { return kind - first_heart; }

}  // namespace pv::card_kind
