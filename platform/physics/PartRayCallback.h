#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/PhysicsProxy.h"

namespace pv {

// The closest hit along a ray, remembering which child of a compound shape was hit so that
// the collider's own object can be named.
class PartRayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
  PartRayCallback(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    m_collisionFilterGroup = PhysicsProxy::kRay;
    m_collisionFilterMask = PhysicsProxy::kAll;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normal_in_world) override {
    part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normal_in_world);
  }

  int part = -1;
};

}  // namespace pv
