/*
 * Answers from the last known result and renews it on a background thread. reachable() starts a
 * check when the result is stale and none is running, and returns the old answer meanwhile.
 */
#include "platform/online/ReachabilityProbe.h"

#include "platform/online/HttpCall.h"

namespace pv {

ReachabilityProbe::ReachabilityProbe(std::string url, long timeout_ms,
                                     std::chrono::steady_clock::duration max_age)
    : url_(std::move(url)), timeout_ms_(timeout_ms), max_age_(max_age) {
  std::lock_guard lock(mutex_);
  start_check();
}

ReachabilityProbe::~ReachabilityProbe() {
  std::thread checker;
  {
    std::lock_guard lock(mutex_);
    checker = std::move(checker_);
  }
  if (checker.joinable()) checker.join();  // without the lock, which the check takes at its end
}

bool ReachabilityProbe::reachable() {
  std::lock_guard lock(mutex_);
  if (!checking_ && std::chrono::steady_clock::now() - checked_at_ > max_age_) start_check();
  return reachable_;
}

bool ReachabilityProbe::check_now() {
  bool ok = HttpCall::can_connect(url_, timeout_ms_);
  reachable_ = ok;
  std::lock_guard lock(mutex_);
  checked_at_ = std::chrono::steady_clock::now();
  return ok;
}

void ReachabilityProbe::start_check() {
  if (checker_.joinable()) checker_.join();  // already past its check: it is not checking

  checking_ = true;
  checker_ = std::thread([this] {
    check_now();
    // Cleared only after check_now() has stored the time; the other way round, reachable() could
    // see an idle checker with a stale time and start a second check at once.
    checking_ = false;
  });
}

}  // namespace pv
