/*
 * A mutex-guarded list of texts behind a shared pointer; take_all() swaps the contents out, so
 * each text is handed over once and the lock is held only briefly.
 */
#include "platform/online/HandoverList.h"

namespace pv {

HandoverList::HandoverList() : shared_(std::make_shared<Shared>()) {}

void HandoverList::append(std::string text) const {
  std::lock_guard lock(shared_->mutex);
  shared_->texts.push_back(std::move(text));
}

std::size_t HandoverList::size() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->texts.size();
}

std::vector<std::string> HandoverList::take_all() const {
  std::lock_guard lock(shared_->mutex);
  std::vector<std::string> out;
  out.swap(shared_->texts);
  return out;
}

}  // namespace pv
