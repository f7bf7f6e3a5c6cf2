#pragma once
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/InputEvent.h"

namespace pv {

enum class PadButton { a, b, x, y, back, start, left_shoulder, right_shoulder, up, down, left, right, count };
enum class PadStick { left, right };

// The game controllers that are plugged in, in the order they came, each with its buttons and
// sticks. The window and the driver queue changes; begin_frame() makes them visible, so a
// button pressed is seen as pressed on the next frame and held after, like a key. Each change
// a frame makes visible goes through apply(), which tells the sink (the match recorder).
class Pads {
public:
  static constexpr int buttons = static_cast<int>(PadButton::count);

  // A plugged-in pad as it carries over from frame to frame: a match replayed starts from it.
  struct State {
    int id = 0;
    std::array<bool, buttons> held{}, tapped{};
    float stick[2][2] = {{0, 0}, {0, 0}};
  };

  int count() const { return static_cast<int>(pads_.size()); }
  bool held(int pad, PadButton b) const;
  bool pressed(int pad, PadButton b) const;
  bool released(int pad, PadButton b) const;
  // A stick's position, each axis from -1 to 1 with y up.
  float stick_x(int pad, PadStick s) const;
  float stick_y(int pad, PadStick s) const;
  // Where the stick stood a frame ago (to see it pushed past a point).
  float stick_x_before(int pad, PadStick s) const;
  float stick_y_before(int pad, PadStick s) const;
  // The place in the connection order of the pad with this id, or -1.
  int index_of(int id) const;
  // Whether the pad with this id is plugged in, counting changes still waiting for a frame.
  bool plugged(int id) const;

  void queue_connect(int id, bool connected);
  void queue_button(int id, PadButton b, bool down);
  // A button pressed and let go: held for one frame.
  void queue_button_press(int id, PadButton b);
  void queue_stick(int id, PadStick s, float x, float y);
  void begin_frame();
  // Makes one pad change (InputEvent::pad_plug, pad_button, pad_stick) visible now.
  void apply(const InputEvent& e);
  void set_sink(InputSink* sink) { sink_ = sink; }
  std::vector<State> state() const;
  void restore(const std::vector<State>& pads);

  // Names as the driver and the controls table write them: "a", "start", "left_shoulder", "up" ...
  static bool button_named(const std::string& name, PadButton& out);
  static const char* name_of(PadButton b);

private:
  struct Pad : State {
    std::array<bool, buttons> pressed{}, released{};
    float before[2][2] = {{0, 0}, {0, 0}};
  };
  const Pad* pad(int index) const { return index >= 0 && index < count() ? &pads_[index] : nullptr; }

  std::vector<Pad> pads_;
  std::deque<InputEvent> queue_;  // plugs and buttons waiting for a frame
  std::map<std::pair<int, int>, std::pair<float, float>> sticks_;  // (id, stick) -> where it waits
  InputSink* sink_ = nullptr;
};

}  // namespace pv
