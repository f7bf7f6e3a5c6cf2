#pragma once
#include <memory>
#include <mutex>
#include <optional>

namespace pv {

// One value handed from a completion handler (any thread) to the main thread. The value
// becomes visible only whole, under the slot's lock. Copies share one slot, so a handler can
// hold its copy by value and stay safe after the behaviour that asked has gone.
template <class T>
class Handover {
public:
  Handover() : slot_(std::make_shared<Slot>()) {}

  void set(T value) const {
    std::lock_guard lock(slot_->mutex);
    slot_->value = std::move(value);
  }
  // Main thread: moves the value out once; false while none has arrived.
  bool take(T& out) const {
    std::lock_guard lock(slot_->mutex);
    if (!slot_->value) return false;
    out = std::move(*slot_->value);
    slot_->value.reset();
    return true;
  }
  bool has_value() const {
    std::lock_guard lock(slot_->mutex);
    return slot_->value.has_value();
  }
  void clear() const {
    std::lock_guard lock(slot_->mutex);
    slot_->value.reset();
  }

private:
  struct Slot {
    std::mutex mutex;
    std::optional<T> value;
  };
  std::shared_ptr<Slot> slot_;
};

}  // namespace pv
