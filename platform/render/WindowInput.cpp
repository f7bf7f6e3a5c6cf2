/*
 * Turns one SDL event at a time into entries on the engine's input queue. Controller events are
 * offered to the pads first and go no further when taken; the others are sorted by type, and
 * positions pass through the letterbox before they are queued. Each finger keeps a small id from
 * touch down to lift, in a map that lives between calls, so the events of one touch must come in
 * order.
 */
#include "platform/render/WindowInput.h"

#include <SDL.h>

#include <cctype>

#include "platform/engine/Input.h"
#include "platform/engine/KeyNames.h"

namespace pv {

namespace {

// -1 marks a button the engine has no number for; handle() drops its events.
int engine_button(Uint8 sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

WindowInput::WindowInput(Input& input) : input_(input), pads_(input.pads()) {}

// Escape and the back key are tested by keycode first, so they get one name whatever their
// position is called. A name KeyNames does not know is passed on in lower case.
std::string WindowInput::key_name(int scancode, int keycode) {
  if (keycode == SDLK_ESCAPE || keycode == SDLK_AC_BACK) return "escape";
  std::string name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
  if (name.empty()) name = SDL_GetKeyName(keycode);  // an event that names no position
  std::string known = KeyNames::canonical(name);
  if (!known.empty()) return known;
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Ids are reused: with fingers 0 and 1 down, lifting 0 frees it, so the next finger gets 0 while
// the other keeps 1. Without `allocate` an unknown finger gives -1.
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

void WindowInput::handle(const SDL_Event& e, const Letterbox& box) {
  if (pads_.handle(e)) return;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        Vec3 at = box.to_screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        input_.queue_mouse_move(at.x, at.y);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = engine_button(e.button.button);
      if (button < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      float wx = static_cast<float>(e.button.x), wy = static_cast<float>(e.button.y);
      // Only presses are held back here: a release over the bars is still queued, or a drag ending
      // there would leave the button down.
      if (down && !box.contains(wx, wy)) break;  // a click on the bars presses nothing
      Vec3 at = box.to_screen(wx, wy);
      input_.queue_mouse_button(button, down, at.x, at.y);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide is 400.
      float wx = e.tfinger.x * box.window_w, wy = e.tfinger.y * box.window_h;
      // A finger put down on the bars is no touch; one that slides onto them stays at the edge.
      if (e.type == SDL_FINGERDOWN && !box.contains(wx, wy)) break;
      int id = finger_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      // A finger that began on the bars never got an id, so its moves and its lift end here.
      if (id < 0) break;
      TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began : e.type == SDL_FINGERUP ? TouchPhase::ended : TouchPhase::moved;
      Vec3 at = box.to_screen(wx, wy);
      input_.queue_touch(id, phase, at.x, at.y);
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
      // Held keys repeat only for deleting; a held Escape is one back press.
      if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) break;
      input_.queue_key(key_name(e.key.keysym.scancode, e.key.keysym.sym), true);
      break;
    case SDL_KEYUP:
      input_.queue_key(key_name(e.key.keysym.scancode, e.key.keysym.sym), false);
      break;
    case SDL_TEXTINPUT:
      input_.queue_text(e.text.text);
      break;
    default:
      break;
  }
}

}  // namespace pv
