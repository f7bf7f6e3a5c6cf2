#pragma once
#include <functional>
#include <string>

#include "platform/online/AdResultQueue.h"
#include "platform/online/Adverts.h"

namespace pv {

// What the window draws for the house advert.
struct AdOverlay {
  bool visible = false;
  int seconds_left = 0;  // whole seconds until the advert counts as watched, rounded up
};

// The desktop's advertising client: a house advert overlay with a countdown and a close
// button. Watched to the end it is finished, closed early skipped; with adverts turned off in
// the settings it never becomes ready and every advert fails. Results are delivered by pump().
class HouseAdverts : public Adverts {
public:
  using Clock = std::function<double()>;  // monotonic seconds
  static constexpr double length_seconds = 5.0;

  explicit HouseAdverts(bool enabled, Clock clock = steady_seconds);

  void initialise(const std::string& id, bool test_mode) override;
  bool is_initialised() const override;
  void show(std::function<void(AdResult)> done) override;
  void pump() override;
  bool idle() const override { return !visible_ && results_.empty(); }

  AdOverlay overlay() const;
  void close();  // the overlay's close button

  static double steady_seconds();

private:
  double elapsed() const;
  void end(AdResult result);

  bool enabled_;
  Clock clock_;
  bool initialised_ = false;
  bool visible_ = false;
  double started_ = 0.0;
  std::function<void(AdResult)> current_;
  AdResultQueue results_;
};

}  // namespace pv
