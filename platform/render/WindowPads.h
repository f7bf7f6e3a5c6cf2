#pragma once
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace pv {

class Pads;

// SDL's game controllers as the engine's pads: a controller plugged in (or there at the start)
// is opened and joins by its instance id, one pulled out leaves; buttons and the two sticks
// are passed on, the sticks from -1 to 1 with y up.
class WindowPads {
public:
  explicit WindowPads(Pads& pads) : pads_(pads) {}
  ~WindowPads();
  WindowPads(const WindowPads&) = delete;
  WindowPads& operator=(const WindowPads&) = delete;
  // True when the event was a controller's.
  bool handle(const SDL_Event& e);

private:
  Pads& pads_;
  std::map<int, _SDL_GameController*> open_;
  std::map<int, float> axis_values_;  // instance id * 8 + SDL axis -> its last value
};

}  // namespace pv
