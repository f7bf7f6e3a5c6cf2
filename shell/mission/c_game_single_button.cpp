/*
 * Turns a press on a stage button into f_info() on the camera's controller, with the stage number
 * taken from the object's name.
 */
#include "shell/mission/c_game_single_button.h"

#include <algorithm>
#include <charconv>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "shell/mission/c_game_single.h"

namespace pv {

c_game_single_button::c_game_single_button() { handler("f_press", [this] { f_press(); }); }

void c_game_single_button::f_press() {
  const std::string& name = object().name;
  int n = 0;
  // Skips two characters for "b_"; the min keeps the pointer inside a shorter name.
  const char* first = name.data() + std::min<size_t>(2, name.size());
  const char* last = name.data() + name.size();
  auto [end, ec] = std::from_chars(first, last, n);
  // The whole rest must be a number: "b_12" gives 12, while "b_12x" or "b_" is logged and ignored.
  if (ec != std::errc() || end != last) {
    log_line("mission_ready: stage button \"" + name + "\" names no stage number");
    return;
  }
  SceneObject* camera = find("Main Camera");
  c_game_single* missions = camera ? camera->get<c_game_single>() : nullptr;
  if (!missions) {
    log_line("mission_ready: no c_game_single on \"Main Camera\"");
    return;
  }
  missions->f_info(n);
}

}  // namespace pv
