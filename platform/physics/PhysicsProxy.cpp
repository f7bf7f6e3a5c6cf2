#include "platform/physics/PhysicsProxy.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/FreeFlight.h"

namespace pv {

namespace {

// Drag slows but does not reverse: drag 3 over 0.5 s gives 0.4, where 1 - drag * dt would give
// -0.5.
float drag_factor(float drag, float dt) { return 1.0f / (1.0f + drag * dt); }

bool finite(float v) { return std::isfinite(v); }

bool finite(const Vec3& v) { return finite(v.x) && finite(v.y) && finite(v.z); }

bool same_pose(const Pose& a, const Pose& b) { return a.position == b.position && same(a.rotation, b.rotation); }

// Shortens the spin but keeps its axis: length 10 with a cap of 5 is halved. With a cap above 0, a
// zero spin skips the division.
btVector3 capped(const btVector3& spin, float cap) {
  float speed = spin.length();
  return speed > cap ? spin * (cap / speed) : spin;
}

}  // namespace

PhysicsProxy::PhysicsProxy(btDiscreteDynamicsWorld& world, SceneObject& object, Role role, long serial)
    : world_(world), object_(object), role_(role), serial_(serial) {
  if (role_ == Role::body) owner_ = &object_;
}

PhysicsProxy::~PhysicsProxy() {
  // The object leaves the world while its shape still exists, and goes before the shape it points
  // to.
  leave_world();
  object_in_world_.reset();
  shape_.reset();
}

// Names the object behind a child index from Bullet. A shape that is no compound may come with an
// index such as -1; its single part is then meant, which can belong to an object below the body.
SceneObject* PhysicsProxy::part_object(int index) const {
  if (index >= 0 && index < static_cast<int>(parts_.size())) return parts_[index].object;
  return parts_.size() == 1 ? parts_[0].object : &object_;
}

PhysicsProxy::BodyMode PhysicsProxy::wanted_mode() {
  BodyMode m;
  if (role_ != Role::body || !object_.body) return m;
  const RigidBody& rb = *object_.body;
  m.kinematic = rb.kinematic;
  m.freeze = rb.freeze_rotation;
  m.ccd = rb.ccd;
  m.mass = setting(rb.mass > 0 && finite(rb.mass), rb.mass, 1, bad_mass, "rigid body mass must be above 0; using 1");
  return m;
}

// Each kind of warning is logged once per proxy, but the result is returned every time so that the
// caller can still fall back.
bool PhysicsProxy::sane(bool ok, Warning w, const char* what) {
  if (!ok && !(warned_ & w)) log_line("object \"" + object_.name + "\": " + what);
  if (!ok) warned_ |= w;
  return ok;
}

float PhysicsProxy::spin_cap() {
  float cap = object_.body->max_angular_speed;
  return setting(cap > 0 && finite(cap), cap, RigidBody{}.max_angular_speed, bad_spin_cap,
                 "max_angular_speed must be above 0; using the default");
}

void PhysicsProxy::settle(const std::vector<ColliderPart>& parts, const Pose& now) {
  // Worked out before rebuild() creates the object, since a missing object means it has yet to be
  // placed.
  bool moved = !object_in_world_ || !same_pose(now, placed_);
  BodyMode mode = wanted_mode();
  bool reshape = !object_in_world_ || parts != parts_;
  if (reshape || !(mode == mode_)) {
    // Collision filters and Bullet's lists are fixed on entry, so a new shape or mode needs the
    // object taken out and added again.
    leave_world();
    mode_ = mode;
    if (reshape) rebuild(parts);
    // The pose goes in before apply_mode(), which turns the inertia into world axes, and before
    // enter_world(), which takes the bounds from it.
    if (moved) place(now);
    apply_mode();
    enter_world();
  } else {
    follow(now);
  }
  if (body_) {
    const RigidBody& rb = *object_.body;
    float scale = setting(finite(rb.gravity_scale), rb.gravity_scale, 1, bad_gravity_scale, "gravity_scale must be a number; using 1");
    bool falls = rb.gravity && !mode_.kinematic;
    body_->setGravity(falls ? btVector3(0, -kGravity * scale, 0) : btVector3(0, 0, 0));
    push_velocities();
  }
  // A sweep belongs to a single step, so the last one must not be met again.
  sweep_.reset();
}

void PhysicsProxy::follow(const Pose& now) {
  // Compared with placed_ rather than Bullet's pose: the two can differ by rounding, and placing
  // the body again for that would disturb the simulation.
  if (same_pose(now, placed_)) return;
  place(now);
  world_.updateSingleAabb(object_in_world_.get());
}

void PhysicsProxy::ride(PhysicsProxy* body, const Vec3& offset, const Mat3& turn) {
  carrier_ = body;
  owner_ = body ? &body->object() : nullptr;
  ride_offset_ = offset;
  ride_turn_ = turn;
}

void PhysicsProxy::follow_body() {
  // A carrier that is not dynamic moves only with the scene, and settle() has already placed the
  // trigger for that.
  if (!carrier_ || !carrier_->dynamic()) return;
  const Pose& b = carrier_->bullet_;
  Pose from = bullet_;
  // The carrier's after_step() must have run. With the body at (5, 0, 0), turned so that x points
  // along y, an offset of (1, 0, 0) gives (5, 1, 0).
  Pose to{b.position + b.rotation * ride_offset_, b.rotation * ride_turn_};
  follow(to);
  note_sweep(from, to, carrier_->mode_.ccd);
}

void PhysicsProxy::note_sweep(const Pose& from, const Pose& to, bool ccd) {
  // A move shorter than the inner radius leaves no gap between the poses of two steps.
  if (ccd && !shape_->placeholder() && Vec3::distance(from.position, to.position) > shape_->inner_radius()) sweep_ = {from, to};
}

void PhysicsProxy::set_parent_frame(const Affine& world, const Mat3& rotation, bool root) {
  parent_world_ = world;
  parent_rotation_ = rotation;
  parent_root_ = root;
}

void PhysicsProxy::rebuild(const std::vector<ColliderPart>& parts) {
  parts_ = parts;
  auto shape = std::make_unique<ColliderShape>(parts_);
  if (!object_in_world_) {
    if (role_ == Role::body) {
      // The mass of 1 is provisional; apply_mode() sets the real one. Without a motion state,
      // poses are read from and written to the body directly.
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shape->get());
      auto body = std::make_unique<btRigidBody>(info);
      // Keeps the world's gravity off the body, since settle() gives each its own.
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body_ = body.get();
      object_in_world_ = std::move(body);
    } else {
      object_in_world_ = std::make_unique<btCollisionObject>();
      object_in_world_->setCollisionShape(shape->get());
    }
    // The dispatcher and ray casts find their way back to the proxy through this pointer.
    object_in_world_->setUserPointer(this);
  } else {
    object_in_world_->setCollisionShape(shape->get());
  }
  shape_ = std::move(shape);  // the old shape goes only now that nothing refers to it
}

void PhysicsProxy::apply_mode() {
  btCollisionObject& o = *object_in_world_;
  // Built from zero, so flags of an earlier mode do not linger.
  int flags = 0;
  if (role_ != Role::body) flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (role_ == Role::trigger || shape_->placeholder()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (body_ && mode_.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  o.setCollisionFlags(flags);
  if (!body_) return;
  if (mode_.kinematic) {
    body_->setMassProps(0, btVector3(0, 0, 0));
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    // A frozen body keeps no speed, so it starts from rest when it is let go.
    object_.body->velocity = {};
    object_.body->angular_velocity = {};
    written_velocity_ = {};
    written_angular_ = {};
  } else {
    btVector3 inertia(0, 0, 0);
    // Inertia left at zero has a zero inverse in Bullet, so torques cannot turn a body with frozen
    // rotation.
    if (!mode_.freeze) shape_->get()->calculateLocalInertia(mode_.mass, inertia);
    body_->setMassProps(mode_.mass, inertia);
  }
  body_->setAngularFactor(mode_.freeze ? 0 : 1);
  body_->updateInertiaTensor();
  // Bullet sweeps a sphere that fits inside the body whenever it moves further than that in a step.
  float reach = mode_.ccd ? shape_->inner_radius() : 0;
  // A reach of 0 switches Bullet's sweep off.
  body_->setCcdMotionThreshold(reach);
  body_->setCcdSweptSphereRadius(reach);
}

void PhysicsProxy::place(const Pose& pose) {
  btTransform t(to_bt(pose.rotation), to_bt(pose.position));
  if (body_) {
    body_->setCenterOfMassTransform(t);
    body_->setInterpolationWorldTransform(t);
  } else {
    object_in_world_->setWorldTransform(t);
  }
  placed_ = pose;
  // Read back so that after_step() compares with exactly what Bullet was given.
  bullet_ = {to_vec(t.getOrigin()), to_mat(t.getBasis())};
}

void PhysicsProxy::enter_world() {
  btCollisionObject* o = object_in_world_.get();
  if (role_ == Role::trigger) {
    o->forceActivationState(DISABLE_DEACTIVATION);
    world_.addCollisionObject(o, kTrigger, kAll);
  } else if (role_ == Role::solid) {
    // Static colliders sleep, so their bounds are refreshed only when they are moved.
    o->forceActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(o, kStatic, kMoving | kTrigger | kRay);
  } else {
    int mask = shape_->placeholder() ? 0 : mode_.kinematic ? (kMoving | kTrigger | kRay) : kAll;
    world_.addRigidBody(body_, kMoving, mask);
    body_->forceActivationState(DISABLE_DEACTIVATION);
    // Marked static once in the world, it keeps its place in the world's lists (whose order
    // the solver's order follows) while every pass of the step passes it by.
    if (alone()) body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  }
  in_world_ = true;
}

void PhysicsProxy::leave_world() {
  if (!in_world_) return;
  if (body_)
    world_.removeRigidBody(body_);
  else
    world_.removeCollisionObject(object_in_world_.get());
  in_world_ = false;
}

void PhysicsProxy::push_velocities() {
  if (!dynamic()) return;
  RigidBody& rb = *object_.body;
  // Only a velocity changed since the last write-back is pushed; otherwise Bullet carries on with
  // its own.
  if (!velocities_pushed_ || !(rb.velocity == written_velocity_)) body_->setLinearVelocity(to_bt(rb.velocity));
  if (!velocities_pushed_ || !(rb.angular_velocity == written_angular_)) body_->setAngularVelocity(to_bt(rb.angular_velocity));
  velocities_pushed_ = true;
  written_velocity_ = rb.velocity;
  written_angular_ = rb.angular_velocity;
}

void PhysicsProxy::before_step(float dt) {
  if (!body_ || !object_.body) return;
  RigidBody& rb = *object_.body;
  Vec3 force = rb.pending_force;
  Vec3 torque = rb.pending_torque;
  std::optional<Vec3> drive = rb.pending_drive;
  // Cleared before the kinematic check, so pushes on a kinematic body are dropped rather than
  // saved up.
  rb.pending_force = {};
  rb.pending_torque = {};
  rb.pending_drive.reset();
  if (mode_.kinematic) return;
  // Drag as a factor on the speed carried into the step; the pushes then act for the whole step.
  btVector3 v = body_->getLinearVelocity() * drag_factor(std::max(0.0f, rb.drag), dt);
  if (drive && !sane(finite(*drive), bad_drive, "drive velocity must be finite; ignored")) drive.reset();
  if (drive) {
    // Under gravity the fall is the body's own, so it still lands and drops off edges.
    btVector3 across = to_bt(*drive);
    // A body falling at -4 and driven by (3, 0, 0) moves at (3, -4, 0); without gravity the drive
    // sets y as well.
    if (!body_->getGravity().isZero()) across.setY(v.y());
    v = across;
  }
  // A driven body slides: its speed is the drive's, and the floor's friction does not eat it.
  body_->setFriction(drive ? 0 : kFriction);
  body_->setLinearVelocity(v);
  if (!(force == Vec3{})) body_->applyCentralForce(to_bt(force));
  if (mode_.freeze) {
    body_->setAngularVelocity(btVector3(0, 0, 0));
    return;
  }
  // The turn is integrated here rather than by Bullet so that it is capped before the solver sees it.
  btVector3 spin = body_->getAngularVelocity() * drag_factor(std::max(0.0f, rb.angular_drag), dt);
  if (!(torque == Vec3{})) spin += body_->getInvInertiaTensorWorld() * to_bt(torque) * dt;
  body_->setAngularVelocity(capped(spin, spin_cap()));
}

bool PhysicsProxy::alone() const { return dynamic() && shape_->placeholder(); }

void PhysicsProxy::step_alone(float dt) {
  if (in_world_ && alone()) fly(*body_, dt);
}

void PhysicsProxy::after_step() {
  if (!dynamic() || !object_.body) return;
  const btTransform& t = body_->getWorldTransform();
  Pose now{to_vec(t.getOrigin()), to_mat(t.getBasis())};
  if (!(now.position == bullet_.position)) object_.set_world_position(now.position);
  if (!same(now.rotation, bullet_.rotation)) object_.set_world_rotation(now.rotation);
  note_sweep(bullet_, now, mode_.ccd);
  bullet_ = now;
  // The pose the next sync will compute for the object as it now stands (under the root, its own).
  placed_ = parent_root_ ? Pose{object_.position, turn_of(object_)}
                         : Pose{parent_world_.apply(object_.position), parent_rotation_ * turn_of(object_)};
  // Contacts may have spun it past the cap within the step.
  body_->setAngularVelocity(capped(body_->getAngularVelocity(), spin_cap()));
  RigidBody& rb = *object_.body;
  rb.velocity = to_vec(body_->getLinearVelocity());
  rb.angular_velocity = to_vec(body_->getAngularVelocity());
  written_velocity_ = rb.velocity;
  written_angular_ = rb.angular_velocity;
}

}  // namespace pv
