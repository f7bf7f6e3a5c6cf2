#include "platform/render/FrameLoop.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace pv {

FrameLoop::FrameLoop(Engine& engine, int frame_rate, Clock clock)
    : engine_(engine), frame_seconds_(1.0 / std::max(1, frame_rate)), clock_(std::move(clock)), next_(clock_()) {}

double FrameLoop::wait_seconds() const { return std::max(0.0, next_ - clock_()); }

void FrameLoop::wake() {
  if (!asleep_) return;
  asleep_ = false;
  next_ = clock_();
}

bool FrameLoop::step() {
  engine_.frame();
  // Aim at a fixed grid of frame times; after a long stall start afresh rather than racing
  // to catch up.
  next_ += frame_seconds_;
  double now = clock_();
  if (now > next_ + 0.25) next_ = now;

  // What the window shows may be another engine for a while (a replay); a change of engine
  // is drawn whatever either fingerprint says.
  Engine& shown = engine_.shown();
  bool draw = shown.changes().take(shown.screen(), shown.frame_count()) || &shown != shown_;
  shown_ = &shown;
  if (overlay_) {
    uint64_t seen = overlay_();
    draw |= seen != overlay_seen_;
    overlay_seen_ = seen;
  }
  draw |= redraw_;
  redraw_ = false;
  if (draw) ++drawn_;
  // Nothing to show and nothing due (a replay shown always is): the next frame waits for
  // input, or the longest sleep.
  asleep_ = !draw && &shown == &engine_ && engine_.resting();
  if (asleep_) next_ = now + kLongestSleep;
  return draw;
}

}  // namespace pv
