#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;

// The bar a player sees for a gauge the logic keeps in another widget's scale (`g_source`,
// which the screen makes invisible): it follows the value's x scale (the y scale when
// `bo_vertical`) and its colour, closing a jump by a share `fl_ease` of the gap each frame,
// lighter while it fills, so a refill or a score runs up instead of snapping. Small steps (the
// clock ticking down) are followed at once, and a settled bar changes nothing.
class c_hud_gauge : public Behaviour {
public:
  c_hud_gauge();
  void update() override;

  SceneObject* g_source = nullptr;
  bool bo_vertical = false;
  bool bo_color = true;  // take the value's colour (the time gauge reddens as it runs out)
  float fl_ease = 0.2f;

  // A gap of at most this much is closed at once.
  static constexpr float snap = 0.012f;
  // One frame of following: the shown value after `shown` chases `target`.
  static float follow(float shown, float target, float ease);

private:
  bool first_ = true;
};

}  // namespace pv
