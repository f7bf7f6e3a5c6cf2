#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace pv {

// The result of work done on another thread, polled from the main thread. A deterministic
// task (the headless driver) makes the first poll wait for the result, so a script sees the
// same frames every run; otherwise a poll never waits.
template <class T>
class PasswordTask {
public:
  explicit PasswordTask(bool wait = false) : state_(std::make_shared<State>()), wait_(wait) {}

  // Worker side: publishes the result whole.
  void set(T value) const {
    {
      std::lock_guard lock(state_->mutex);
      state_->value = std::move(value);
    }
    state_->ready.notify_all();
  }
  bool ready() const {
    std::unique_lock lock(state_->mutex);
    if (wait_) state_->ready.wait(lock, [this] { return state_->value.has_value(); });
    return state_->value.has_value();
  }
  // Only once ready() is true.
  T value() const {
    std::lock_guard lock(state_->mutex);
    return *state_->value;
  }

private:
  struct State {
    std::mutex mutex;
    std::condition_variable ready;
    std::optional<T> value;
  };
  std::shared_ptr<State> state_;
  bool wait_;
};

}  // namespace pv
