#pragma once
#include <functional>
#include <string>

namespace pv {

enum class AdResult { finished, skipped, failed };

// A rewarded-video advertising client. Results are delivered on the main thread by pump().
class Adverts {
public:
  virtual ~Adverts() = default;
  virtual void initialise(const std::string& id, bool test_mode) = 0;
  virtual bool is_initialised() const = 0;
  virtual void show(std::function<void(AdResult)> done) = 0;
  virtual void pump() = 0;  // once per frame on the main thread
  // No advert shows and no result waits for pump().
  virtual bool idle() const { return false; }
};

}  // namespace pv
