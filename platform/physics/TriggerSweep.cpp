/*
 * Replays the last move of a mover as a convex sweep and lists the scene objects it met on the
 * way. The start and end come from the pair the proxy noted, the shape from its first part, and
 * the callback decides which candidates count and gathers the hits. The list is neither sorted by
 * distance nor cleared of duplicates.
 */
#include "platform/physics/TriggerSweep.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsProxy.h"

namespace pv {

namespace {

class Crossings : public btCollisionWorld::ConvexResultCallback {
public:
  explicit Crossings(const PhysicsProxy& me) : me_(me) {
    bool trigger = me.role() == PhysicsProxy::Role::trigger;
    // Bullet's base test wants each side's mask to accept the other's group, so the sweep must
    // carry the group of the mover's own kind.
    m_collisionFilterGroup = trigger ? PhysicsProxy::kTrigger : PhysicsProxy::kMoving;
    m_collisionFilterMask = trigger ? PhysicsProxy::kAll : PhysicsProxy::kTrigger;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!ConvexResultCallback::needsCollision(proxy)) return false;
    auto* other = static_cast<const PhysicsProxy*>(static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
    // As in the contact pass: not itself, not what moves with the same body.
    return other && other != &me_ && !(me_.owner() && me_.owner() == other->owner());
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    auto* other = static_cast<const PhysicsProxy*>(result.m_hitCollisionObject->getUserPointer());
    // For a compound Bullet puts the child index in m_triangleIndex; with no shape info, -1 goes
    // to part_object.
    int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    crossed.push_back(other->part_object(part));
    return m_closestHitFraction;  // unchanged, so that later crossings are reported too
  }

  std::vector<SceneObject*> crossed;

private:
  const PhysicsProxy& me_;
};

btTransform transform_of(const Pose& pose) { return btTransform(to_bt(pose.rotation), to_bt(pose.position)); }

}  // namespace

std::vector<SceneObject*> crossed_by(btCollisionWorld& world, const PhysicsProxy& mover) {
  if (!mover.sweep()) return {};
  const auto& [from, to] = *mover.sweep();
  btTransform local;
  const btConvexShape* shape = mover.shape().first_part(local);
  Crossings crossings(mover);
  // The part's own offset is multiplied in on the right, so it turns with the body at both ends.
  world.convexSweepTest(shape, transform_of(from) * local, transform_of(to) * local, crossings);
  return crossings.crossed;
}

}  // namespace pv
