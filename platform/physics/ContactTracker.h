#pragma once
#include <utility>
#include <vector>

namespace pv {

class SceneObject;

// Which pairs of colliders touch, step by step, so that a contact is reported only in the
// step the two first touch, and again only after they have been apart.
class ContactTracker {
public:
  using Pair = std::pair<SceneObject*, SceneObject*>;

  void touch(SceneObject* a, SceneObject* b);
  // Ends a step: the pairs touching now that did not touch in the step before.
  std::vector<Pair> finish_step();
  void forget(SceneObject* object);
  void clear();

private:
  // Sorted vectors, not trees: a step's contacts are gathered, then sorted once.
  std::vector<Pair> before_;  // sorted, each pair once
  std::vector<Pair> now_;     // as touched; sorted and made unique when the step ends
};

}  // namespace pv
