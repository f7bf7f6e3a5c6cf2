#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>

namespace pv {

void PhysicsWorld::updateAabbs() {
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (o->isStaticOrKinematicObject() || !o->isActive()) continue;
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (proxy && proxy->m_collisionFilterMask != 0) updateSingleAabb(o);
  }
}

}  // namespace pv
