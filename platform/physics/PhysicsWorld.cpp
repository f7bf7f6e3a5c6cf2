#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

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

void PhysicsWorld::createPredictiveContacts(btScalar dt) {
  releasePredictiveContacts();
  swept_.clear();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
    if (m_nonStaticRigidBodies[i]->getCcdSquareMotionThreshold() != 0) swept_.push_back(m_nonStaticRigidBodies[i]);
  if (!swept_.empty()) createPredictiveContactsInternal(swept_.data(), static_cast<int>(swept_.size()), dt);
}

}  // namespace pv
