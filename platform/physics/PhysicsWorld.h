#pragma once
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace pv {

// Bullet's world, except that a collision pass refreshes the bounds only of the bodies that
// Bullet itself moves. Triggers, static solids and kinematic bodies move only when the logic
// moves them, and the sync refreshes their bounds then; a body without a collider of its own
// meets nothing, so its bounds are never asked for. On a crowded screen this halves the work of
// the broadphase, and what any pair or ray sees is the same.
class PhysicsWorld : public btDiscreteDynamicsWorld {
public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  void updateAabbs() override;
};

}  // namespace pv
