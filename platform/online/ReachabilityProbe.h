#pragma once
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

namespace pv {

// Whether a host can be reached, checked in the background so the main thread never waits on
// the network. The answer is refreshed when it is older than `max_age`; until the first check
// ends it is optimistic, since a failed request reports itself anyway.
class ReachabilityProbe {
public:
  explicit ReachabilityProbe(std::string url, long timeout_ms = 3000,
                             std::chrono::steady_clock::duration max_age = std::chrono::seconds(10));
  ~ReachabilityProbe();
  ReachabilityProbe(const ReachabilityProbe&) = delete;
  ReachabilityProbe& operator=(const ReachabilityProbe&) = delete;

  bool reachable();
  bool check_now();  // blocking

private:
  void start_check();

  const std::string url_;
  const long timeout_ms_;
  const std::chrono::steady_clock::duration max_age_;
  std::atomic<bool> reachable_{true};
  std::atomic<bool> checking_{false};
  std::mutex mutex_;
  std::chrono::steady_clock::time_point checked_at_{};
  std::thread checker_;
};

}  // namespace pv
