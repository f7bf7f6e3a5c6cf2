/*
 * Lets a pair through to Bullet's own test only when the presence of a trigger matches the current
 * pass.
 */
#include "platform/physics/PairDispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/PhysicsProxy.h"

namespace pv {

bool PairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  auto* pa = static_cast<const PhysicsProxy*>(a->getUserPointer());
  auto* pb = static_cast<const PhysicsProxy*>(b->getUserPointer());
  if (!pa || !pb) return false;
  // A free trigger and a static solid both have a null owner, yet must still meet.
  if (pa->owner() && pa->owner() == pb->owner()) return false;
  bool trigger = pa->role() == PhysicsProxy::Role::trigger || pb->role() == PhysicsProxy::Role::trigger;
  if (trigger != (pass_ == Pass::triggers)) return false;
  return btCollisionDispatcher::needsCollision(a, b);
}

}  // namespace pv
