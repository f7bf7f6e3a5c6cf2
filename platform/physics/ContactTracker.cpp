/*
 * Collects touching pairs during a step, then searches the previous step's sorted list for each to
 * find the new ones.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <functional>

namespace pv {

void ContactTracker::touch(SceneObject* a, SceneObject* b) {
  if (a == b) return;
  // One order for both, so (a, b) and (b, a) count as one contact.
  if (std::less<SceneObject*>()(b, a)) std::swap(a, b);
  now_.push_back({a, b});
}

std::vector<ContactTracker::Pair> ContactTracker::finish_step() {
  std::sort(now_.begin(), now_.end());
  now_.erase(std::unique(now_.begin(), now_.end()), now_.end());
  std::vector<Pair> began;
  for (const Pair& p : now_)
    if (!std::binary_search(before_.begin(), before_.end(), p)) began.push_back(p);
  before_.swap(now_);
  now_.clear();
  return began;
}

void ContactTracker::forget(SceneObject* object) {
  // Erasing keeps the remaining order, so `before_` stays fit for the binary search.
  std::erase_if(before_, [&](const Pair& p) { return p.first == object || p.second == object; });
  std::erase_if(now_, [&](const Pair& p) { return p.first == object || p.second == object; });
}

void ContactTracker::clear() {
  before_.clear();
  now_.clear();
}

}  // namespace pv
