#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The back dialog of a game screen (template "prefab/shell/back"): the back key pauses the
// screen behind it at one hundredth of its speed and offers the way back to the main menu. It
// runs unscaled so it still answers while the world is slowed. On a screen shared by two
// players ("shop" and the game screens, in every mode but the single-player one) its two copies
// "g_back_side0" and "g_back_side1" face the two halves.
class c_back : public Behaviour {
public:
  c_back();
  void start() override;
  void update() override;

  void f_press_ok();
  void f_press_cancel();

  SceneObject* g = nullptr;  // the dialog
  bool b_active = false;

private:
  void show(bool on);
  bool both_halves();
};

}  // namespace pv
