#pragma once
#include <string>

namespace pv {

enum class TouchPhase { began, moved, stationary, ended };

// One raw change the window or the driver queued; a frame makes some of them visible.
struct InputEvent {
  // A pad's changes: plugged in (`down`) or out, a button (`part`) down or up, a stick
  // (`part`) moved to x, y. `id` is then the pad's.
  enum Kind { touch, mouse_button, mouse_move, key, typing, pad_plug, pad_button, pad_stick } kind = touch;
  int id = 0;  // finger id, or mouse button
  TouchPhase phase = TouchPhase::began;
  bool down = false;
  float x = 0, y = 0;
  std::string text;  // key name or typed text
  bool tap = false;  // a key or pad button pressed and let go: released at the start of the next frame
  int part = 0;      // a pad's button or stick
};

// Told of every change as a frame makes it visible (the match recorder).
class InputSink {
public:
  virtual ~InputSink() = default;
  virtual void applied(const InputEvent& e) = 0;
};

}  // namespace pv
