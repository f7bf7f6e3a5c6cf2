/*
 * Keeps a cached answer and refreshes it on a detached thread, so reachable() returns the last
 * result known even when it finds that result stale.
 */
#include "platform/online/ReachabilityProbe.h"

#include <thread>

#include "platform/online/HttpCall.h"

namespace pv {

ReachabilityProbe::ReachabilityProbe(std::string url, long timeout_ms,
                                     std::chrono::steady_clock::duration max_age)
    : max_age_(max_age) {
  state_->url = std::move(url);
  state_->timeout_ms = timeout_ms;
  start_check();
}

bool ReachabilityProbe::reachable() {
  bool stale;
  {
    std::lock_guard lock(state_->mutex);
    stale = std::chrono::steady_clock::now() - state_->checked_at > max_age_;
  }
  if (stale) start_check();
  return state_->reachable;
}

bool ReachabilityProbe::check_now() { return check(*state_); }

bool ReachabilityProbe::check(State& state) {
  bool ok = HttpCall::can_connect(state.url, state.timeout_ms);
  state.reachable = ok;
  // Taken only after the connection attempt, so reachable() never waits on this mutex for the
  // network.
  std::lock_guard lock(state.mutex);
  state.checked_at = std::chrono::steady_clock::now();
  return ok;
}

void ReachabilityProbe::start_check() {
  if (state_->checking.exchange(true)) return;  // one check at a time
  // The lambda holds its own reference to State and never touches this.
  std::thread([state = state_] {
    check(*state);
    state->checking = false;
  }).detach();
}

}  // namespace pv
