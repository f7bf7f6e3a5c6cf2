#pragma once
#include <cstdint>
#include <string>

namespace pv {

class SceneObject;
class Screen;

// Knows whether the screen may look different from the last frame that was drawn, so the
// window records a frame only then (and the renderer then finds which pixels changed, if
// any). It compares a fingerprint of everything the renderer reads from shown objects, to the
// last bit: the tree's shape, each object's active flag and transform, and its shape,
// material, camera, animator, particles and widget. Any change the logic makes to those,
// through any code path, counts without the logic saying so; whether it shows is the
// renderer's to say, since only it knows where the pixels fall. A behaviour that draws by
// itself, from state the fingerprint does not see, calls mark() when its look changes.
class ChangeTracker {
public:
  void mark() {
    marked_ = true;
    ++marks_;
  }
  // How many times mark() was called: a drawing kept from before a mark is out of date.
  uint64_t marks() const { return marks_; }
  // Everything the world's drawing (cameras, shapes, particles; not the canvas widgets)
  // reads from shown objects, so a renderer can keep that part of a frame while it stands.
  static uint64_t world_fingerprint(Screen& screen);
  // True when the screen changed (or mark() was called) since the last call that returned
  // true, and always on the first call. `frame` is the engine's frame count (the caret of a
  // focused field blinks by it).
  bool take(Screen& screen, long frame);

private:
  static uint64_t fingerprint(Screen& screen, long frame);

  bool marked_ = true;
  uint64_t marks_ = 0;
  uint64_t drawn_ = 0;
};

}  // namespace pv
