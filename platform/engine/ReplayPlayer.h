#pragma once
#include <memory>
#include <string>

#include "platform/engine/Replay.h"
#include "platform/engine/Sandbox.h"

namespace pv {

class Engine;

// Plays a recorded match again in an engine of a sandbox: the match's screen opens as it
// opened then, and each step() runs one frame on the recorded input. After the last frame
// the state's hash is compared with the recorded one.
//
//   ReplayPlayer player(sandbox, replay);
//   if (!player.ready()) fail(player.error());
//   player.run_to(replay->frames);
//   player.matches();  // else player.first_differing_second()
class ReplayPlayer {
public:
  ReplayPlayer(Sandbox& sandbox, std::shared_ptr<const Replay> replay);

  bool ready() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  Engine& engine() { return run_->engine(); }
  const Replay& replay() const { return *replay_; }

  long frame() const { return frame_; }
  bool done() const { return frame_ >= replay_->frames; }
  void step();
  void run_to(long frame);

  // After the last frame: the hash of the state, and whether it is the recorded one; else
  // the first second (1 for frames 1 to 60) whose recorded hash differs, 0 when the seconds
  // all agree (the last, unfinished second differs).
  uint64_t hash() const { return hash_; }
  bool matches() const { return done() && hash_ == replay_->end_hash; }
  int first_differing_second() const;

private:
  std::shared_ptr<const Replay> replay_;
  std::unique_ptr<Sandbox::Run> run_;
  std::string error_;
  long frame_ = 0;
  uint64_t hash_ = 0;
};

}  // namespace pv
