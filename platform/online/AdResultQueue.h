#pragma once
#include <functional>
#include <vector>

#include "platform/online/Adverts.h"

namespace pv {

// Advert results waiting for the main thread's next pump().
class AdResultQueue {
public:
  void push(std::function<void(AdResult)> done, AdResult result);
  // Runs the waiting callbacks in order; results pushed by them wait for the next call.
  void deliver();
  bool empty() const { return pending_.empty(); }

private:
  struct Pending {
    std::function<void(AdResult)> done;
    AdResult result;
  };
  std::vector<Pending> pending_;
};

}  // namespace pv
