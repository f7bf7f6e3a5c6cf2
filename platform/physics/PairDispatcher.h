#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace pv {

// Bullet's dispatcher, split in two passes: the solver's pass meets solid pairs only, and the
// pass after the step meets the pairs with a trigger, at the positions the step produced.
// Colliders that move with the same body never meet.
class PairDispatcher : public btCollisionDispatcher {
public:
  enum class Pass { solids, triggers };

  explicit PairDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {}
  void set_pass(Pass pass) { pass_ = pass; }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

private:
  Pass pass_ = Pass::solids;
};

}  // namespace pv
