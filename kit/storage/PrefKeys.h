#pragma once
#include <string>

// The names of the preference keys, in one place. Composed keys are the plain concatenation
// of their parts, with no separator (GAME + "_single_stage"). A game's own keys live in its folder.
namespace pv::keys {

inline constexpr char lang[] = "lang";
inline constexpr char nametogo[] = "nametogo";
inline constexpr char gametype[] = "gametype";
inline constexpr char tryrank[] = "tryrank";
inline constexpr char winner[] = "winner";
inline constexpr char playtime[] = "playtime";
inline constexpr char start[] = "start";
inline constexpr char auto0[] = "auto0";
inline constexpr char nickname[] = "nickname";
inline constexpr char turn[] = "turn";
// What the result screen shows: how long the game ran (hundredths of a second) and each player's
// score as text, empty when the game keeps none for that player.
inline constexpr char result_time[] = "result_time";
// Why the game ended (kit/handoff/ResultReason.h), told under WIN/LOSE.
inline constexpr char result_reason[] = "result_reason";

// Values of "lang".
inline constexpr char korean[] = "Korean";
inline constexpr char english[] = "eng";

// Player slot n (0 or 1).
inline std::string id(int n) { return "id" + std::to_string(n); }
inline std::string pw(int n) { return "pw" + std::to_string(n); }  // credential store, not prefs
inline std::string coin(int n) { return "coin" + std::to_string(n); }
inline std::string win(int n) { return "win" + std::to_string(n); }
inline std::string item(int n) { return "item" + std::to_string(n); }
inline std::string result_score(int n) { return "result_score" + std::to_string(n); }

// Per game: GAME is a game name as held in "nametogo".
inline std::string checkrankdate(const std::string& game) { return game + "checkrankdate"; }
inline std::string single_unlock(const std::string& game) { return game + "_single_unlock"; }
inline std::string single_stage(const std::string& game) { return game + "_single_stage"; }
inline std::string single_mission(const std::string& game) { return game + "_single_mission"; }
inline std::string single_reward_coin(const std::string& game) { return game + "_single_reward_coin"; }
inline std::string single_reward_heart(const std::string& game) { return game + "_single_reward_heart"; }
inline std::string single_turn(const std::string& game) { return game + "_single_turn"; }
inline std::string single_turn_last(const std::string& game) { return game + "_single_turn_last"; }
inline std::string single_bullet(const std::string& game) { return game + "_single_bullet"; }
// The i-th (0 to 4) heart letter a board game keeps between its rounds.
inline std::string heart_letter(const std::string& game, int i) { return game + "_heart_" + std::to_string(i); }

}  // namespace pv::keys
