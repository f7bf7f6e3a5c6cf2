#pragma once
#include <cstdint>
#include <string>

namespace pv {

class SceneObject;
class Screen;

// Knows whether the screen looks different from the last frame that was drawn, so the window
// draws and presents only then. It compares a fingerprint of everything the renderer reads
// from shown objects: the tree's shape, each object's active flag, transform and name, and
// its shape, material, camera, animator, particles and widget. Any change the logic makes to
// those, through any code path, counts without the logic saying so. A behaviour that draws
// by itself, from state the fingerprint does not see, calls mark() when its look changes.
class ChangeTracker {
public:
  void mark() { marked_ = true; }
  // True when the screen changed (or mark() was called) since the last call that returned
  // true, and always on the first call. `frame` is the engine's frame count (the caret of a
  // focused field blinks by it).
  bool take(Screen& screen, long frame);
  static uint64_t fingerprint(Screen& screen, long frame);

private:
  bool marked_ = true;
  uint64_t last_ = 0;
};

}  // namespace pv
