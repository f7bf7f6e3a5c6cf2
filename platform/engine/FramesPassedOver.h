#pragma once

namespace pv {

class Engine;

// What a behaviour that said it was due only some frames on (Behaviour::due_in) makes up for
// when it runs again: the world frames the window passed over since it last looked
// (Engine::skipped_world_frames).
class FramesPassedOver {
public:
  // From now on: frames passed over before are none of its business.
  void start(const Engine& engine);
  // The frames passed over since the last call (or start).
  long take(const Engine& engine);

private:
  long seen_ = 0;
};

}  // namespace pv
