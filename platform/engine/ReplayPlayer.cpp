/*
 * Replays a recorded match in a sandbox's engine: the constructor opens the run, gives the
 * recorder the replay and opens the screen, then step() advances one frame at a time.
 */
#include "platform/engine/ReplayPlayer.h"

#include "platform/engine/Engine.h"

namespace pv {

ReplayPlayer::ReplayPlayer(Sandbox& sandbox, std::shared_ptr<const Replay> replay) : replay_(std::move(replay)) {
  run_ = sandbox.open(replay_->start);
  if (!run_) {
    error_ = "no engine could be made to play it";
    return;
  }
  Engine& e = run_->engine();
  e.recorder().play(replay_);
  if (!e.open_screen_now(replay_->start.screen)) error_ = "the screen \"" + replay_->start.screen + "\" could not be opened";
  // A replay of zero frames is done at once and never steps, so its final hash has to be taken
  // here.
  hash_ = e.recorder().hash_now();
}

void ReplayPlayer::step() {
  if (!ready() || done()) return;
  Engine& e = engine();
  // Direct calls were made before their frame, so they are played ahead of it.
  e.recorder().play_calls();
  e.frame();
  ++frame_;
  if (done()) hash_ = e.recorder().hash_now();
}

void ReplayPlayer::run_to(long frame) {
  while (ready() && frame_ < frame && !done()) step();
}

int ReplayPlayer::first_differing_second() const {
  return run_ ? run_->engine().recorder().first_differing_second() : 0;
}

}  // namespace pv
