#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// One key of the on-screen keyboard: calls its panel `g` by its kind `typ` (0 types its own
// label, 1 delete, 2 shift, 3 the digits switch).
class c_keyboard : public Behaviour {
public:
  enum Kind { kChar, kDelete, kShift, kDigits };

  c_keyboard();
  void f_press();

  SceneObject* g = nullptr;
  int typ = kChar;
};

}  // namespace pv
