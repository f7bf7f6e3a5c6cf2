#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The bar a player sees for a gauge the logic keeps in another widget's scale (`g_source`,
// which the screen makes invisible): it follows the value's x scale (the y scale when
// `bo_vertical`) and its colour, closing a jump by a share `fl_ease` of the gap each frame,
// lighter while it fills, so a refill or a score runs up instead of snapping. Small steps (the
// clock ticking down) are followed at once, and a settled bar changes nothing. With
// `bo_pixel_steps` the bar shows the value rounded up to whole pixels of the screen it is drawn
// on, so a clock that runs on changes the bar only when its edge reaches the next pixel.
class c_hud_gauge : public Behaviour {
public:
  c_hud_gauge();
  void update() override;
  // Only while the bar has not caught up with its value (the value's changes come in frames
  // that run, and the bar follows in the same frame or the next).
  bool wants_frames() const override;

  SceneObject* g_source = nullptr;
  bool bo_vertical = false;
  bool bo_color = true;  // take the value's colour (the time gauge reddens as it runs out)
  float fl_ease = 0.2f;
  bool bo_pixel_steps = false;

  // A gap of at most this much is closed at once.
  static constexpr float snap = 0.012f;
  // One frame of following: the shown value after `shown` chases `target`.
  static float follow(float shown, float target, float ease);
  // What a bar of `steps` steps shows for a value: the value rounded up to a whole step, so
  // that only an empty value shows empty; the value itself when steps is 0.
  static float stepped(float value, int steps);
  // The steps the bar is shown in: its widget's length in screen pixels with
  // bo_pixel_steps, else 0 (every value as it is).
  int steps() const;

private:
  float target() const;

  bool first_ = true;
};

}  // namespace pv
