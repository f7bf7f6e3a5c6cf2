#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The back dialog of a game screen (template "prefab/shell/back"): the back key pauses the
// screen behind it at one hundredth of its speed and offers the way back to the main menu. It
// runs unscaled so it still answers while the world is slowed. On a screen shared by two
// players ("shop" and the game screens, in every mode but the single-player one) its two copies
// "g_back_side0" and "g_back_side1" face the two halves. On the main menu it asks whether to
// quit the app, on a desktop only (a phone's back key quits the menu at once).
class c_back : public Behaviour {
public:
  c_back();
  void start() override;
  void update() override;
  // It answers keys and taps only, and input wakes the screen: a still screen may sleep.
  bool wants_frames() const override { return false; }

  void f_press_ok();
  void f_press_cancel();

  SceneObject* g = nullptr;  // the dialog
  bool b_active = false;

private:
  void show(bool on);
  bool both_halves();

  bool quits_ = false;  // on the main menu: OK quits the app
  // Resumed on closing: a world stopped under a continue offer stays stopped.
  float scale_before_ = 1;
};

}  // namespace pv
