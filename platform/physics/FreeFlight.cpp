#include "platform/physics/FreeFlight.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace pv {

void fly(btRigidBody& body, float dt) {
  // The world's gravity pass: the body's own gravity, as a force.
  body.applyCentralForce(body.getGravity() * (btScalar(1.0) / body.getInvMass()));
  body.applyDamping(dt);
  // The solver: with no contact the change of speed is what the forces give, plus the turning
  // term of the body's inertia. The solver adds its (zero) correction to each speed; adding
  // zero here too turns a -0 into +0 as it does, so the bits stay Bullet's.
  btVector3 linear = body.getLinearVelocity() + btVector3(0, 0, 0);
  btVector3 angular = body.getAngularVelocity() + btVector3(0, 0, 0);
  btVector3 force_impulse = body.getTotalForce() * body.getInvMass() * dt;
  btVector3 torque_impulse = body.getTotalTorque() * body.getInvInertiaTensorWorld() * dt;
  if (body.getFlags() & BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY) torque_impulse += body.computeGyroscopicImpulseImplicit_Body(dt);
  body.setLinearVelocity(linear + force_impulse);
  body.setAngularVelocity(angular + torque_impulse);
  btTransform moved;
  body.predictIntegratedTransform(dt, moved);
  body.proceedToTransform(moved);
  body.clearForces();
}

}  // namespace pv
