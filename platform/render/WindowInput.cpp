#include "platform/render/WindowInput.h"

#include <SDL.h>

#include <cctype>

#include "platform/engine/Input.h"

namespace pv {

namespace {

int engine_button(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

std::string WindowInput::key_name(int keycode) {
  if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetKeyName(keycode);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

int WindowInput::finger_id(int64_t finger, bool allocate) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
  if (!allocate) return -1;
  auto taken = [this](int candidate) {
    for (const auto& [f, used] : fingers_)
      if (used == candidate) return true;
    return false;
  };
  int id = 0;
  while (taken(id)) ++id;
  fingers_[finger] = id;
  return id;
}

void WindowInput::handle(const SDL_Event& e, int w, int h) {
  // SDL counts rows from the top; the engine from the bottom.
  auto flip = [h](float y) { return static_cast<float>(h - 1) - y; };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) input_.queue_mouse_move(static_cast<float>(e.motion.x), flip(static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = engine_button(e.button.button);
      if (button >= 0 && e.button.which != SDL_TOUCH_MOUSEID)
        input_.queue_mouse_button(button, e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x), flip(static_cast<float>(e.button.y)));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      float x = e.tfinger.x * w, y = (1 - e.tfinger.y) * h;
      int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began : e.type == SDL_FINGERUP ? TouchPhase::ended : TouchPhase::moved;
      input_.queue_touch(id, phase, x, y);
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
      // Held keys repeat only for deleting; a held Escape is one back press.
      if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
      input_.queue_key(key_name(e.key.keysym.sym), true);
      break;
    case SDL_KEYUP:
      input_.queue_key(key_name(e.key.keysym.sym), false);
      break;
    case SDL_TEXTINPUT:
      input_.queue_text(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace pv
