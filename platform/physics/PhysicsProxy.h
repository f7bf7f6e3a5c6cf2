#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Mat3.h"
#include "platform/physics/ColliderPart.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace pv {

class ColliderShape;
class SceneObject;

// A world position and rotation (scale removed).
struct Pose {
  Vec3 position;
  Mat3 rotation;
};

// The Bullet side of one scene object: a rigid body (with the solid colliders of the object
// and of the children that move with it), a static solid collider, or a trigger. It remembers
// the object's pose as last synced so that moves and velocity changes by the logic are seen.
// Poses come from the caller, computed top-down through the tree the same way every time, so
// an unchanged object compares equal exactly.
class PhysicsProxy {
public:
  enum class Role { body, solid, trigger };

  // Broadphase groups: static colliders never meet each other; rays see all but placeholders.
  static constexpr int kStatic = 1, kMoving = 2, kTrigger = 4, kRay = 8, kAll = 15;
  static constexpr float kGravity = 9.81f;
  static constexpr float kFriction = 0.5f;  // Bullet's own default

  PhysicsProxy(btDiscreteDynamicsWorld& world, SceneObject& object, Role role, long serial);
  ~PhysicsProxy();
  PhysicsProxy(const PhysicsProxy&) = delete;
  PhysicsProxy& operator=(const PhysicsProxy&) = delete;

  Role role() const { return role_; }
  SceneObject& object() const { return object_; }
  long serial() const { return serial_; }
  // The object whose body this collider moves with: itself for a body, the body above a trigger.
  SceneObject* owner() const { return owner_; }
  // The scene object of part `index` of the shape (a compound's child index).
  SceneObject* part_object(int index) const;

  long seen = 0;  // the sync that last met the object

  // Brings the Bullet object up to date with the object: shape, body settings, a move by the
  // logic, velocities the logic set. Adds it to the world the first time.
  void settle(const std::vector<ColliderPart>& parts, const Pose& now);
  // Moves the Bullet object to the object's pose if that changed.
  void follow(const Pose& now);

  // Bodies: the parent's world frame (for writing results back; `root` when the parent is the
  // screen's root, whose frame is no transform at all), and around one physics step
  // the drag and this frame's pushes, then the results written back.
  void set_parent_frame(const Affine& world, const Mat3& rotation, bool root);
  void before_step(float dt);
  // A body without a solid collider steps here, outside the world's passes (see FreeFlight).
  void step_alone(float dt);
  void after_step();

  // Triggers under a body: where they sit on it, so they can follow it after the step.
  void ride(PhysicsProxy* body, const Vec3& offset, const Mat3& turn);
  void follow_body();
  // A continuous body, or a trigger it carries: the pose before and after the last step's move,
  // so that the triggers it crossed in between can be found. Empty when it did not move far.
  const std::optional<std::pair<Pose, Pose>>& sweep() const { return sweep_; }
  btCollisionObject* bullet_object() const { return object_in_world_.get(); }
  const ColliderShape& shape() const { return *shape_; }

private:
  struct BodyMode {
    bool kinematic = false;
    bool freeze = false;
    bool ccd = false;
    float mass = 1;
    bool operator==(const BodyMode&) const = default;
  };
  // Settings that were out of range, each logged once.
  enum Warning : unsigned { bad_mass = 1, bad_gravity_scale = 2, bad_spin_cap = 4, bad_drive = 8 };

  BodyMode wanted_mode();
  // Whether a setting is in range; logs the first time it is not.
  bool sane(bool ok, Warning w, const char* what);
  float setting(bool ok, float value, float fallback, Warning w, const char* what) { return sane(ok, w, what) ? value : fallback; }
  float spin_cap();
  void note_sweep(const Pose& from, const Pose& to, bool ccd);
  void rebuild(const std::vector<ColliderPart>& parts);
  void apply_mode();
  void place(const Pose& pose);
  void enter_world();
  void leave_world();
  void push_velocities();
  bool dynamic() const { return body_ && !mode_.kinematic; }
  bool alone() const;

  btDiscreteDynamicsWorld& world_;
  SceneObject& object_;
  Role role_;
  long serial_;
  SceneObject* owner_ = nullptr;

  std::vector<ColliderPart> parts_;
  std::unique_ptr<ColliderShape> shape_;
  std::unique_ptr<btCollisionObject> object_in_world_;
  btRigidBody* body_ = nullptr;  // object_in_world_ when this is a body
  bool in_world_ = false;
  BodyMode mode_;
  unsigned warned_ = 0;

  Pose placed_;  // the object's pose when last synced with Bullet
  // Bullet's own transform as last placed or stepped, so unchanged values are not rewritten.
  Pose bullet_;
  Affine parent_world_;
  Mat3 parent_rotation_;
  bool parent_root_ = false;
  Vec3 written_velocity_;
  Vec3 written_angular_;
  bool velocities_pushed_ = false;

  std::optional<std::pair<Pose, Pose>> sweep_;
  PhysicsProxy* carrier_ = nullptr;  // the body a trigger rides on
  Vec3 ride_offset_;
  Mat3 ride_turn_;
};

}  // namespace pv
