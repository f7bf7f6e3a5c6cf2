/*
 * Runs one timed advert at a time: show() starts it, and either close() or pump() ends it through
 * end(), which queues the result instead of calling back. Callbacks therefore run from pump().
 * Time is measured with the supplied clock, not by counting frames.
 */
#include "platform/online/HouseAdverts.h"

#include <chrono>
#include <cmath>

namespace pv {

HouseAdverts::HouseAdverts(bool enabled, Clock clock) : enabled_(enabled), clock_(std::move(clock)) {}

double HouseAdverts::steady_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void HouseAdverts::initialise(const std::string&, bool) { initialised_ = enabled_; }

bool HouseAdverts::is_initialised() const { return initialised_; }

void HouseAdverts::show(std::function<void(AdResult)> done) {
  // A request made during an advert fails without disturbing the one on screen.
  if (!initialised_ || visible_) {
    results_.push(std::move(done), AdResult::failed);
    return;
  }
  visible_ = true;
  started_ = clock_();
  current_ = std::move(done);
}

double HouseAdverts::elapsed() const { return clock_() - started_; }

void HouseAdverts::end(AdResult result) {
  visible_ = false;
  results_.push(std::move(current_), result);
  current_ = nullptr;
}

void HouseAdverts::close() {
  if (!visible_) return;
  end(elapsed() >= length_seconds ? AdResult::finished : AdResult::skipped);
}

void HouseAdverts::pump() {
  // Ending comes before delivery, so an advert that has run out is reported in this same call.
  if (visible_ && elapsed() >= length_seconds) end(AdResult::finished);
  results_.deliver();
}

AdOverlay HouseAdverts::overlay() const {
  AdOverlay out;
  out.visible = visible_;
  // With 3.2 seconds gone, 1.8 remain and show as 2; max() holds the count at 0 when time is up
  // but pump() has yet to end the advert.
  if (visible_) out.seconds_left = std::max(0, static_cast<int>(std::ceil(length_seconds - elapsed())));
  return out;
}

}  // namespace pv
