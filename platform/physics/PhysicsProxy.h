#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Mat3.h"
#include "platform/physics/ColliderPart.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace pv {

class ColliderShape;
class SceneObject;

// The Bullet side of one scene object: a rigid body (with the solid colliders of the object
// and of the children that move with it), a static solid collider, or a trigger. It remembers
// what it last wrote to the object so that moves and velocity changes by the logic are seen.
class PhysicsProxy {
public:
  enum class Role { body, solid, trigger };

  // Broadphase groups: static colliders never meet each other; rays see all but placeholders.
  static constexpr int kStatic = 1, kMoving = 2, kTrigger = 4, kRay = 8, kAll = 15;
  static constexpr float kGravity = 9.81f;

  PhysicsProxy(btDiscreteDynamicsWorld& world, SceneObject& object, Role role, long serial);
  ~PhysicsProxy();
  PhysicsProxy(const PhysicsProxy&) = delete;
  PhysicsProxy& operator=(const PhysicsProxy&) = delete;

  Role role() const { return role_; }
  SceneObject& object() const { return object_; }
  long serial() const { return serial_; }
  // The object whose body this collider moves with: itself for a body, the body above a trigger.
  SceneObject* owner() const { return owner_; }
  void set_owner(SceneObject* owner) { owner_ = owner; }
  // The scene object of part `index` of the shape (a compound's child index).
  SceneObject* part_object(int index) const;

  long seen = 0;  // the sync that last met the object

  // Brings the Bullet object up to date with the object: shape, body settings, a move by the
  // logic, velocities the logic set. Adds it to the world the first time.
  void settle(std::vector<ColliderPart> parts);
  // Moves the Bullet object to the object's world transform if that changed.
  void follow();
  // Bodies, around one physics step: drag and this frame's pushes, then the results written back.
  void before_step(float dt);
  void after_step();

private:
  struct BodyMode {
    bool kinematic = false;
    bool freeze = false;
    float mass = 1;
    bool operator==(const BodyMode&) const = default;
  };

  BodyMode wanted_mode();
  void rebuild(std::vector<ColliderPart> parts);
  void apply_mode();
  void place(const Vec3& position, const Mat3& rotation);
  void enter_world();
  void leave_world();
  void push_velocities();
  bool dynamic() const { return body_ && !mode_.kinematic; }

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
  bool warned_ = false;

  // What the object's world transform and velocities were when last synced with Bullet.
  Vec3 placed_position_;
  Mat3 placed_rotation_;
  // Bullet's own transform as last placed or stepped, so unchanged values are not rewritten.
  Vec3 bullet_position_;
  Mat3 bullet_rotation_;
  Vec3 written_velocity_;
  Vec3 written_angular_;
  bool velocities_pushed_ = false;
};

}  // namespace pv
