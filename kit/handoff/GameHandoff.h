#pragma once
#include <optional>
#include <string>

#include "kit/handoff/ResultReason.h"

namespace pv {

class Behaviour;
class c_game_base;

// How a game screen hands its outcome back to the shell, and how it grants hearts.
//
// Any behaviour of a game screen may hold one (a game's camera controller writes the result
// in some games). The heart a game start costs is spent by c_game_base, never here: derive
// the controller that pays from c_game_base and the spend happens once, after its set-up.
//
//   GameHandoff handoff{*this, games::mygame};
//   handoff.grant_heart();                       // the fifth heart letter was collected
//   handoff.finish(winner, score * 4, time, result_reasons::time_up);  // writes the keys, opens "result"
//   handoff.finish_scored(winner, score, result_reasons::out_of_energy);  // the games ranked by score
//
// finish() writes "winner", GAME + "_single_turn_last" (the measure) and, when given,
// "playtime", and why the match ended ("result_reason"), then asks for the screen "result" at
// the end of the frame. Which playtime to pass is the game's rule: some games always, others
// only in a ranking attempt (HandoffKeys::tryrank). finish_scored() is for the games
// that rank by score: "playtime" is the score, and the stage rewards are set to the flat ones
// (coin multiplier 1, no hearts) that the result screen pays those games.
// Both also leave what the result screen shows: each player's score (the integer field "score"
// of the controller on "g_0" and "g_1", or in a mission of the finishing behaviour for a game
// with one) and
// how long the game screen ran, in hundredths of a second.
// The back dialog leaves without any of this; a heart already spent stays spent.
class GameHandoff {
public:
  GameHandoff(Behaviour& owner, std::string game);

  const std::string& game() const { return game_; }
  // The game's own screen: GAME + "_game".
  static std::string screen_of(const std::string& game) { return game + "_game"; }

  // One more heart in the game data file (load, change, save at once).
  void grant_heart();

  void finish(int winner, int measure, std::optional<int> playtime, const ResultReason& reason);
  void finish_scored(int winner, int score, const ResultReason& reason);

private:
  friend class c_game_base;
  void spend_heart();
  void record_for_result();
  void change_hearts(int delta);

  Behaviour& owner_;
  std::string game_;
};

}  // namespace pv
