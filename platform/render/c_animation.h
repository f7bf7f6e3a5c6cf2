#pragma once
#include "platform/engine/Behaviour.h"

namespace pv {

// Runs its object's animator: while playing, the animator's time advances by its speed for
// every frame (one frame is 1/frame_rate of a second), so a run of N frames always looks the
// same. The renderer turns the named animation at that time into the look.
class c_animation : public Behaviour {
public:
  void update() override;
  // A stopped animator does nothing.
  bool wants_frames() const override;
};

}  // namespace pv
