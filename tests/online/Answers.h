#pragma once
#include <mutex>
#include <vector>

#include "OnlineTestSupport.h"
#include "platform/online/Database.h"

namespace pv::test {

// Collects database answers from whichever thread delivers them, in arrival order.
class Answers {
public:
  DbCallback next() {
    std::lock_guard lock(mutex_);
    size_t index = issued_++;
    return [this, index](const DbResult& r) {
      std::lock_guard lock(mutex_);
      arrived_.push_back({index, r});
    };
  }
  size_t count() {
    std::lock_guard lock(mutex_);
    return arrived_.size();
  }
  bool wait_all() {
    return wait_for([this] {
      std::lock_guard lock(mutex_);
      return arrived_.size() == issued_;
    });
  }
  // Answer i in arrival order and the index of the request it answered.
  size_t request_of(size_t i) {
    std::lock_guard lock(mutex_);
    return arrived_.at(i).first;
  }
  DbResult result(size_t i) {
    std::lock_guard lock(mutex_);
    return arrived_.at(i).second;
  }

private:
  std::mutex mutex_;
  size_t issued_ = 0;
  std::vector<std::pair<size_t, DbResult>> arrived_;
};

}  // namespace pv::test
