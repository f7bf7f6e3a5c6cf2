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
// those, through any code path, counts without the logic saying so (widgets' own changes in
// whole pixels of the screen, see kSettleFrames). A behaviour that draws
// by itself, from state the fingerprint does not see, calls mark() when its look changes.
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
  // `pixels`: screen pixels to a canvas unit, so that widgets count in whole pixels of the
  // screen they are shown on (a window smaller than the canvas draws fewer of their steps).
  bool take(Screen& screen, long frame, float pixels = 1);

  // A widget's changes count once they reach a whole screen pixel or one of this many steps
  // of a colour channel (four of 8-bit colour's, a difference nobody sees on a widget);
  // smaller ones are drawn after standing kSettleFrames frames.
  static constexpr float kColourSteps = 64;
  static constexpr int kSettleFrames = 30;

private:
  struct Fingerprint {
    uint64_t seen = 0;   // what shows
    uint64_t exact = 0;  // widgets' transforms and colours to the last bit
  };
  static Fingerprint fingerprint(Screen& screen, long frame, float pixels);

  bool marked_ = true;
  uint64_t marks_ = 0;
  Fingerprint drawn_;
  int settling_ = 0;
};

}  // namespace pv
