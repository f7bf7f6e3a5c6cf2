/*
 * Holds advert results until deliver(), which empties the queue before running callbacks, so that
 * a callback may push without disturbing the loop.
 */
#include "platform/online/AdResultQueue.h"

namespace pv {

void AdResultQueue::push(std::function<void(AdResult)> done, AdResult result) {
  pending_.push_back({std::move(done), result});
}

void AdResultQueue::deliver() {
  std::vector<Pending> due;
  due.swap(pending_);
  for (auto& p : due) {
    if (p.done) p.done(p.result);
  }
}

}  // namespace pv
