#include "platform/render/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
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
  if (may_skip_ > 0) {
    // The frames whose time went by while asleep, to the nearest: the timer wakes a
    // millisecond early as often as late.
    double gone = std::round((clock_() - slept_from_) / frame_seconds_);
    engine_.skip_frames(static_cast<long>(std::clamp(gone, 0.0, static_cast<double>(may_skip_))));
    may_skip_ = 0;
  }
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
  // input, or the longest sleep. A behaviour due later lets the loop sleep until its frame.
  long idle = &shown == &engine_ ? engine_.idle_frames() : 0;
  asleep_ = idle == Behaviour::never ? !draw : idle > 0;
  if (!asleep_) return draw;
  if (idle == Behaviour::never) {
    next_ = now + kLongestSleep;
  } else {
    slept_from_ = next_;
    may_skip_ = idle;
    next_ = std::min(next_ + static_cast<double>(idle) * frame_seconds_, now + kLongestSleep);
  }
  return draw;
}

}  // namespace pv
