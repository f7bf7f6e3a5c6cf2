#pragma once
#include <cstdint>
#include <functional>

namespace pv {

class Engine;

// The window's pacing, kept apart from SDL so it can be tested: engine frames on a steady
// grid of times at the frame rate, and a drawing only for frames after which the screen may
// look different (the ChangeTracker of the engine shown, plus whatever else the window draws over it);
// the renderer then finds the pixels that changed, if any. Between frames the window waits
// for input with a timeout of wait_seconds(). After a frame that drew nothing on a screen at
// rest (Engine::resting) it sleeps: no frame is due until input wakes it (wake()), or the
// longest sleep passed, whichever comes first. Where a behaviour is due some frames on (a
// board's clock, Engine::idle_frames) it sleeps, drawn or not, until that frame's time or
// input, and the engine passes over the frames whose time went by meanwhile.
class FrameLoop {
public:
  using Clock = std::function<double()>;  // monotonic seconds
  FrameLoop(Engine& engine, int frame_rate, Clock clock);

  // Seconds until the next frame is due; 0 when it is due now.
  double wait_seconds() const;
  // Input came (or anything else the window sees): a sleeping loop runs its next frame now.
  void wake();
  bool asleep() const { return asleep_; }
  // The longest sleep: what a behaviour did not declare is seen at least this often.
  static constexpr double kLongestSleep = 1.0;
  // Runs one engine frame; true when it must be drawn (what changed is presented).
  bool step();
  // The next frame is drawn whatever changed: the window was resized or uncovered.
  void redraw() { redraw_ = true; }
  // A fingerprint of what the window draws besides the screen (the house advert).
  void watch_overlay(std::function<uint64_t()> look) { overlay_ = std::move(look); }
  long drawn() const { return drawn_; }

private:
  Engine& engine_;
  double frame_seconds_;
  Clock clock_;
  double next_;
  bool redraw_ = true;
  std::function<uint64_t()> overlay_;
  uint64_t overlay_seen_ = 0;
  long drawn_ = 0;
  const Engine* shown_ = nullptr;
  bool asleep_ = false;
  double slept_from_ = 0;  // the time the first frame passed over was due
  long may_skip_ = 0;      // how many frames the engine said would do nothing
};

}  // namespace pv
