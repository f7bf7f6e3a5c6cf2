#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace pv {

void PhysicsWorld::updateAabbs() {
  // Static objects (solids, triggers) have their bounds made again whenever they are placed, so
  // only what the step moves is refreshed here; a trigger is awake for good and was refreshed
  // twice a step for nothing.
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if ((m_forceUpdateAllAabbs || o->isActive()) && !o->isStaticObject() && proxy && proxy->m_collisionFilterMask != 0)
      updateSingleAabb(o);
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
