#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace pv {

// Bullet's world, except that a collision pass leaves out the bounds of bodies without a
// collider of their own: they meet nothing (their mask is empty), so nothing ever asks where
// they are, and the broadphase parks them with the static objects instead of moving them in its
// tree every step. What any pair or ray sees is the same.
class PhysicsWorld : public btDiscreteDynamicsWorld {
public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
};

}  // namespace pv
