#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pv {

// Texts appended by completion handlers (any thread) and read on the main thread in the order
// they were appended. Copies share one list, as with Handover.
class HandoverList {
public:
  HandoverList();
  void append(std::string text) const;
  std::size_t size() const;
  // Main thread: everything appended so far, leaving the list empty.
  std::vector<std::string> take_all() const;

private:
  struct Shared {
    std::mutex mutex;
    std::vector<std::string> texts;
  };
  std::shared_ptr<Shared> shared_;
};

}  // namespace pv
