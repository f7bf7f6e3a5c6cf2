#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/render/Letterbox.h"
#include "platform/render/WindowPads.h"

union SDL_Event;

namespace pv {

class Input;

// Turns window events into the engine's input the way a phone would give them: positions in
// pixels from the bottom-left of the letterboxed picture (the engine's screen), fingers with small ids (the lowest free one, as phones number
// them), the back key as "escape", keys by lower-case name (KeyNames), typed text as text, game
// controllers as pads.
class WindowInput {
public:
  explicit WindowInput(Input& input);
  // `box`: the picture in the window, in the units of its mouse events.
  void handle(const SDL_Event& event, const Letterbox& box);
  // A key by where it sits (its scancode), so each player's zone is the same on any layout.
  static std::string key_name(int sdl_scancode, int sdl_keycode);

private:
  int finger_id(int64_t sdl_finger, bool allocate);
  Input& input_;
  std::map<int64_t, int> fingers_;
  WindowPads pads_;
};

}  // namespace pv
