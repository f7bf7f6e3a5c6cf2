#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/InputEvent.h"
#include "platform/engine/Pads.h"
#include "platform/engine/Vec3.h"

namespace pv {

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::began;
  float x = 0, y = 0;  // screen pixels from the bottom-left
};

// A pointer change for the widgets: a finger or the left mouse button (id -1).
struct PointerEvent {
  int id = 0;
  enum Kind { down, move, up } kind = down;
  float x = 0, y = 0;
};

// What carries over from frame to frame: a match replayed starts from it.
struct InputState {
  std::vector<Touch> touches;
  bool held[3] = {false, false, false};
  Vec3 mouse;
  std::set<std::string> keys_held;
  int width = 720, height = 1280;
  bool phone = true;
  std::vector<Pads::State> pads;
};

// What behaviours see of the player's hands this frame, the way a phone gives it. The window
// and the driver queue raw changes; begin_frame() makes them visible, one change per finger
// per frame, so a finger put down is seen as began on the next frame and stationary after;
// one change per key too; a key pressed and let go (a tap) is held for one frame.
class Input {
public:
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  bool mouse_held(int button) const { return button >= 0 && button < 3 && held_[button]; }
  bool mouse_down(int button) const { return button >= 0 && button < 3 && went_down_[button]; }
  bool mouse_up(int button) const { return button >= 0 && button < 3 && went_up_[button]; }
  Vec3 mouse_position() const { return mouse_; }
  bool key_down(const std::string& key) const { return keys_down_.count(key) != 0; }
  bool key_held(const std::string& key) const { return keys_held_.count(key) != 0; }
  bool key_up(const std::string& key) const { return keys_up_.count(key) != 0; }
  bool back_pressed() const { return key_down("escape"); }
  const std::string& typed() const { return typed_; }
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  bool is_phone() const { return phone_; }
  const std::vector<PointerEvent>& pointer_events() const { return pointer_events_; }
  const Pads& pads() const { return pads_; }
  Pads& pads() { return pads_; }
  // Nothing is held, nothing changed this frame and nothing waits to be seen: the next frame
  // would see no input at all.
  bool still() const;

  // Whose a pointer is (a finger's id; -1 for the left mouse button): the first to claim it
  // after it went down (the widget it went down on, a player's area) keeps it until it lifts.
  // A claim on a pointer another owner holds fails; owners are only compared, never used.
  bool claim(int pointer, const void* owner);
  const void* owner(int pointer) const;

  void queue_touch(int id, TouchPhase phase, float x, float y);
  void queue_mouse_button(int button, bool down, float x, float y);
  void queue_mouse_move(float x, float y);
  // A key by its name (KeyNames): down, up, or pressed (down now, up on the frame after).
  void queue_key(const std::string& key, bool down);
  void queue_key_press(const std::string& key);
  void queue_text(const std::string& text);
  void set_screen_size(int w, int h) { width_ = w; height_ = h; }
  void set_phone(bool phone) { phone_ = phone; }
  // start_frame(), then the queued changes the frame takes, each through apply().
  void begin_frame();
  // What every frame does first: ended fingers go, the others stand, one-frame flags clear.
  void start_frame();
  // Makes one change visible now (a replay feeds its recorded changes this way).
  void apply(const InputEvent& p);
  void set_sink(InputSink* sink) {
    sink_ = sink;
    pads_.set_sink(sink);
  }
  InputState state() const;
  void restore(const InputState& s);

private:
  using Pending = InputEvent;

  std::deque<Pending> queue_;
  std::vector<Touch> touches_;
  std::vector<PointerEvent> pointer_events_;
  std::map<int, const void*> claims_;
  bool held_[3] = {false, false, false};
  bool went_down_[3] = {false, false, false};
  bool went_up_[3] = {false, false, false};
  Vec3 mouse_;
  std::set<std::string> keys_down_, keys_held_, keys_up_, tapped_;
  Pads pads_;
  std::string typed_;
  int width_ = 720, height_ = 1280;
  bool phone_ = true;
  InputSink* sink_ = nullptr;
};

}  // namespace pv
