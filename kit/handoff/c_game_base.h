#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Players.h"
#include "kit/handoff/GameHandoff.h"
#include "kit/handoff/HandoffKeys.h"

namespace pv {

// Base of every game controller that starts with its screen. Its start() is final so that the
// order the shell relies on cannot be got wrong:
//
//   1. keys() is filled from the preference keys the game finds (HandoffKeys);
//   2. setup(), the game's own start-up, runs: find objects, build the board, read keys();
//   3. if setup() returned true and pays_heart() says so, one heart is spent (the game data
//      file is loaded, hearts lowered by 1 with no lower bound, and saved).
//
// A set-up that returns false (a stage text missing, say) leaves the screen unbuilt and
// spends nothing. Exactly one controller per game screen pays: player 1's controller, or the
// game's main controller where there is one; player 2's returns false. The heart is paid in
// every mode, ranking attempts included.
//
//   class c_game_mygame : public c_game_base {
//   public:
//     c_game_mygame() : c_game_base(games::mygame) { field("p", p); ... }
//   protected:
//     bool setup() override { p = Players::contains_one(object().name); ...; return true; }
//     bool pays_heart() const override { return p == 0; }
//   };
//
// Leave through handoff(): grant_heart(), finish() and finish_scored() (GameHandoff.h).
class c_game_base : public Behaviour {
public:
  explicit c_game_base(std::string game);
  void start() final;

protected:
  virtual bool setup() = 0;
  virtual bool pays_heart() const = 0;

  const HandoffKeys& keys() const { return keys_; }
  GameHandoff& handoff() { return handoff_; }

private:
  GameHandoff handoff_;
  HandoffKeys keys_;
};

}  // namespace pv
