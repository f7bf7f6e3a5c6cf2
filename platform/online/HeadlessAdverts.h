#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/online/AdResultQueue.h"
#include "platform/online/Adverts.h"

namespace pv {

// The advertising client of the headless driver and tests: an advert "plays" at once and its
// result is delivered at the next pump(), so in the frame after it was shown.
class HeadlessAdverts : public Adverts {
public:
  void initialise(const std::string& id, bool test_mode) override;
  bool is_initialised() const override;
  // Not initialised (or set not ready): the advert is not shown and the result is failed.
  void show(std::function<void(AdResult)> done) override;
  void pump() override;
  bool idle() const override { return results_.empty(); }

  // Result of the next advert shown; afterwards it goes back to finished.
  void set_next(AdResult result) { next_ = result; }
  // Overrides what is_initialised() reports, whatever initialise() did.
  void set_ready(bool ready) { ready_ = ready; }
  int shown_count() const { return shown_; }

private:
  bool initialised_ = false;
  std::optional<bool> ready_;
  AdResult next_ = AdResult::finished;
  int shown_ = 0;
  AdResultQueue results_;
};

}  // namespace pv
