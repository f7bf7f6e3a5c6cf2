#pragma once
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/engine/KeyFocus.h"
#include "platform/engine/ReplayTape.h"
#include "platform/engine/Vec3.h"

namespace pv {

class Engine;
class SceneObject;
struct PointerEvent;

// The widgets as a user works them: taps and holds on buttons, slider drags, toggles, scroll
// views dragged by a finger, and the input field that has the focus and takes typed text.
// Each change runs the widget's bound handlers at once, through the engine.
class WidgetInput {
public:
  explicit WidgetInput(Engine& engine) : engine_(engine), keys_(engine) {}

  // Once a frame, after input is sampled: the frame's pointer changes, then typed text, then
  // the keys' focus (while no input field takes the typing).
  void dispatch();

  bool press(SceneObject& button);
  bool pointer_down(SceneObject& button);
  bool pointer_up(SceneObject& button);
  bool set_slider(SceneObject& slider, float value);
  bool set_toggle(SceneObject& toggle, bool on);
  bool set_input(SceneObject& field, const std::string& text);

  // The topmost shown widget that catches a tap at a screen point.
  SceneObject* widget_at(float x, float y);

  KeyFocus& key_focus() { return keys_; }

  // Forgets fingers, drags and focus (the screen unloads).
  void reset();
  // Forgets what it held of objects being freed.
  void forget(const std::unordered_set<const SceneObject*>& gone);

private:
  struct ScrollDrag {
    SceneObject* view;
    Vec3 start, start_scroll;
    bool moving = false;
  };
  // Tells the recorder of a call from outside, for as long as it runs.
  class Call {
  public:
    Call(WidgetInput& in, DirectCall::Kind kind, SceneObject& o, float value = 0, bool on = false, const std::string& text = {});
    ~Call() { --in_.depth_; }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

  private:
    WidgetInput& in_;
  };
  void pointer_event(const PointerEvent& e);
  void type_into_focus();
  void drag_scroll(ScrollDrag& d, const Vec3& canvas_point);

  Engine& engine_;
  std::map<int, SceneObject*> pointer_targets_;  // pointer id -> widget it went down on
  SceneObject* focused_ = nullptr;               // input field taking typed text
  std::map<int, ScrollDrag> drags_;              // pointer id -> scroll view it drags
  KeyFocus keys_;
  int depth_ = 0;                                // widget calls running
};

}  // namespace pv
