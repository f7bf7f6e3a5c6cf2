/*
 * Collects the pairs touched during a step and, when the step ends, returns those absent from the
 * step before.
 */
#include "platform/physics/ContactTracker.h"

#include <functional>

namespace pv {

void ContactTracker::touch(SceneObject* a, SceneObject* b) {
  if (a == b) return;
  // One order per pair, so (a, b) and (b, a) count once.
  if (std::less<SceneObject*>()(b, a)) std::swap(a, b);
  now_.insert({a, b});
}

std::vector<ContactTracker::Pair> ContactTracker::finish_step() {
  std::vector<Pair> began;
  for (const Pair& p : now_)
    if (!before_.count(p)) began.push_back(p);
  // This step's pairs become the ones the next is compared with.
  before_.swap(now_);
  now_.clear();
  return began;
}

void ContactTracker::forget(SceneObject* object) {
  std::erase_if(before_, [&](const Pair& p) { return p.first == object || p.second == object; });
  std::erase_if(now_, [&](const Pair& p) { return p.first == object || p.second == object; });
}

void ContactTracker::clear() {
  before_.clear();
  now_.clear();
}

}  // namespace pv
