#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace pv {

void PhysicsWorld::updateAabbs() {
  // Everything else is refreshed as Bullet would: an object left alone for two passes would be
  // moved to the broadphase's static set and back again when it next moves, which costs more.
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if ((m_forceUpdateAllAabbs || o->isActive()) && proxy && proxy->m_collisionFilterMask != 0) updateSingleAabb(o);
  }
}

}  // namespace pv
