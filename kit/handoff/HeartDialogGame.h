#pragma once

namespace pv {

// What a game screen's player-1 controller (on "g_0") offers the heart dialog when the game
// ends with the offer to continue for one heart. Derive the controller from Behaviour and from
// this; the dialog finds it with a dynamic cast among the behaviours of "g_0".
class HeartDialogGame {
public:
  virtual ~HeartDialogGame() = default;
  // Accept with a heart to spare: the game resumes. The dialog takes the heart and closes.
  virtual void f_continue() = 0;
  // Cancel: the game writes its hand-off and opens "result". The dialog stays shown until
  // the screen changes.
  virtual void f_go_result() = 0;
};

}  // namespace pv
