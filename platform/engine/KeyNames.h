#pragma once
#include <string>

namespace pv {

// The names keys go by, the same from the window and the driver: keys are named by where they
// sit on the keyboard (a French keyboard's A key is "q"), in lower case: letters, digits,
// "space", "return", "escape", "backspace", "tab", "up", "down", "left", "right",
// "keypad 0" … "keypad 9", "keypad enter", "left shift", "right ctrl", ";" and so on.
class KeyNames {
public:
  // The name for a key written as the driver takes it ("Enter", "esc", "kp_8", "rshift" are
  // accepted too); empty when no key goes by that name.
  static std::string canonical(const std::string& written);
};

}  // namespace pv
