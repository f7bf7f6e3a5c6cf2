#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"

namespace pv {

class ReplayPlayer;

// The result screen's "Replay" ("다시보기") after a match of several players (every mode but
// the one-player mission): the last 8 seconds of the match just played, shown in the window
// in place of the result. The match is played again from its start in a sandbox, off the
// screen and as fast as it goes, then shown at the normal pace with a small "REPLAY" banner;
// a tap, the back key or its end (after a second on its last frame) return to the result.
// Watching changes nothing of the outcome, coins or hearts: the sandbox has stores of its own.
class c_result_replay : public Behaviour {
public:
  static constexpr int shown_seconds = 8;
  static constexpr int catch_up_frames = 240;  // frames played off the screen per frame shown

  c_result_replay();
  ~c_result_replay() override;
  void start() override;
  void update() override;

  void f_press_replay();
  void f_press_replay_close();

  SceneObject* b_replay = nullptr;
  SceneObject* b_replay_close = nullptr;
  bool bo_offered = false;
  bool bo_watching = false;   // the replay is being prepared or shown
  bool bo_shown = false;      // the window shows it
  int in_shown_from = 0;      // the match's frame the picture starts from
  int in_hold = 0;            // frames shown on the replay's last frame

private:
  void show();
  void stop();

  std::unique_ptr<ReplayPlayer> player_;
};

}  // namespace pv
