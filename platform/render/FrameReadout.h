#pragma once
#include <string>

namespace pv {

// The frame readout's figures: how many frames the window ran in the last whole second and
// the slowest of them (from the start of its logic to the end of its showing). They change
// once a second, so showing them costs one drawing a second.
class FrameReadout {
public:
  explicit FrameReadout(double start) : second_start_(start) {}

  // A frame that took `seconds` and ended at `at` (seconds on the window's clock).
  void add(double at, double seconds);
  // Moves on to the second that holds `now`, closing the ones that ended (with no frames, 0 fps).
  void tick(double now);
  // When the shown figures next change.
  double next_change() const { return second_start_ + 1; }
  // "60 fps · slowest 2.4 ms"; empty until the first second ended.
  const std::string& text() const { return text_; }

private:
  double second_start_;
  int count_ = 0;
  double slowest_ = 0;
  std::string text_;
};

}  // namespace pv
