#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace pv {

// Whether a host can be reached, checked in the background so the main thread never waits on
// the network. The answer is refreshed when it is older than `max_age`; until the first check
// ends it is optimistic, since a failed request reports itself anyway. A check still running
// when the probe goes is left to finish on its own, so a quit never waits for it.
class ReachabilityProbe {
public:
  explicit ReachabilityProbe(std::string url, long timeout_ms = 3000,
                             std::chrono::steady_clock::duration max_age = std::chrono::seconds(10));
  ReachabilityProbe(const ReachabilityProbe&) = delete;
  ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

  bool reachable();
  bool check_now();  // blocking

private:
  // Shared with a check in the background, which may outlive the probe.
  struct State {
    std::string url;
    long timeout_ms;
    std::atomic<bool> reachable{true};
    std::atomic<bool> checking{false};
    std::mutex mutex;
    std::chrono::steady_clock::time_point checked_at{};
  };
  static bool check(State& state);
  void start_check();

  const std::chrono::steady_clock::duration max_age_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace pv
