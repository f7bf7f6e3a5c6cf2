/*
 * Turns a press of one key into the matching edit on its keyboard panel, which is looked up again
 * at each press.
 */
#include "online_screens/keyboard/c_keyboard.h"

#include "online_screens/keyboard/c_keyboard_con.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace pv {

c_keyboard::c_keyboard() {
  unscaled = true;
  field("g", g);
  field("typ", typ);
  handler("f_press", [this] { f_press(); });
}

void c_keyboard::f_press() {
  c_keyboard_con* panel = g ? g->get<c_keyboard_con>() : nullptr;
  if (!panel) {
    log_line("c_keyboard on \"" + object().name + "\": no keyboard panel; the key does nothing");
    return;
  }
  switch (typ) {
    // The label is read at the moment of the press, so after a shift or digits switch the key
    // types what it now shows.
    case kChar: panel->f_filltext(object().display_text()); break;
    case kDelete: panel->f_deletetext(); break;
    case kShift: panel->f_shift(); break;
    case kDigits: panel->f_123(); break;
    default: log_line("c_keyboard on \"" + object().name + "\": unknown key kind " + std::to_string(typ));
  }
}

}  // namespace pv
