#pragma once
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace pv {

// Bullet's world, except that a collision pass refreshes only the bounds of what the step moves:
// bodies without a collider of their own meet nothing (their mask is empty), so nothing ever asks
// where they are, and static objects (solids, triggers) have theirs made whenever they are placed.
// What any pair or ray sees is the same. And only bodies swept along their path (a motion
// threshold of their own) are looked at for contacts ahead of their move: for any other the look
// made nothing but a throwaway pose.
class PhysicsWorld : public btDiscreteDynamicsWorld {
public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;

protected:
  void createPredictiveContacts(btScalar dt) override;

private:
  std::vector<btRigidBody*> swept_;  // room kept between steps
};

}  // namespace pv
