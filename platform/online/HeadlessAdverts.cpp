/*
 * Imitates an advertising service: show() queues a preset result and pump() runs the callback. A
 * show() refused as not ready leaves the preset for the next advert.
 */
#include "platform/online/HeadlessAdverts.h"

namespace pv {

void HeadlessAdverts::initialise(const std::string&, bool) { initialised_ = true; }

bool HeadlessAdverts::is_initialised() const { return ready_.value_or(initialised_); }

void HeadlessAdverts::show(std::function<void(AdResult)> done) {
  AdResult result = AdResult::failed;
  if (is_initialised()) {
    ++shown_;
    result = next_;
    next_ = AdResult::finished;
  }
  results_.push(std::move(done), result);
}

void HeadlessAdverts::pump() { results_.deliver(); }

}  // namespace pv
