#pragma once
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/Mat3.h"
#include "platform/engine/Physics.h"
#include "platform/physics/ColliderPart.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsProxy.h"

class btBroadphaseInterface;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace pv {

class PairDispatcher;

// The engine's physics on Bullet. Each step mirrors the shown objects of the screen into the
// Bullet world (bodies, solid colliders, triggers), steps it once by exactly `dt`, writes the
// bodies' transforms and velocities back and reports the trigger contacts that began.
// See docs/physics.md for units and the values templates use.
class BulletPhysics : public Physics {
public:
  BulletPhysics();
  ~BulletPhysics() override;
  BulletPhysics(const BulletPhysics&) = delete;
  BulletPhysics& operator=(const BulletPhysics&) = delete;

  void step(Screen& screen, float dt, std::vector<TriggerContact>& began) override;
  std::optional<RayHit> raycast(Screen& screen, const Vec3& origin, const Vec3& direction, float max_distance) override;
  void forget(SceneObject* object) override;
  void clear() override;
  // Without bodies or triggers nothing moves and nothing meets (colliders are moved only by the logic).
  bool at_rest() const override { return bodies_.empty() && triggers_.empty(); }

  // Objects in the Bullet world now: bodies, static solids and triggers.
  int world_size() const;
  // How many times the Bullet world was brought up to date with a screen.
  long syncs() const { return sync_count_; }

private:
  // An object's world frame, computed from the root down.
  struct Frame {
    Affine world;
    Mat3 turn;       // rotation alone
    Vec3 scale{1, 1, 1};
    bool root = true;  // the screen's root: no transform
  };
  // The body that the colliders below an object move with, and the transform from its local
  // space down to the object (scales in `chain`, rotations alone in `turn`).
  struct Carrier {
    PhysicsProxy* body = nullptr;
    std::vector<ColliderPart>* parts = nullptr;
    Vec3 scale;  // the body's world scale
    Affine chain;
    Mat3 turn;
  };
  struct Slot {
    std::unique_ptr<PhysicsProxy> body;
    std::unique_ptr<PhysicsProxy> collider;  // a static solid or a trigger
  };

  void make_world();
  void sync(Screen& screen);
  void visit(SceneObject& o, const Frame& parent, Carrier carrier);
  PhysicsProxy& proxy(std::unique_ptr<PhysicsProxy>& slot, SceneObject& o, PhysicsProxy::Role role);
  void drop_unseen();
  void find_contacts(std::vector<TriggerContact>& began);
  bool placeable(SceneObject& o, const Pose& pose);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<PairDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::unordered_map<SceneObject*, Slot> slots_;
  std::vector<PhysicsProxy*> bodies_;    // shown bodies in tree order, from the last sync
  std::vector<PhysicsProxy*> triggers_;  // shown triggers in tree order
  std::unordered_set<SceneObject*> warned_;
  std::vector<ColliderPart> one_part_;  // reused for single-collider objects
  std::deque<std::vector<ColliderPart>> part_lists_;  // a body's parts, by how many bodies enclose it
  size_t bodies_open_ = 0;                            // bodies the visit is inside of
  ContactTracker contacts_;
  long sync_count_ = 0;
  long live_ = 0;       // proxies in slots_
  long met_ = 0;        // proxies met by the current sync
  long next_serial_ = 0;
  // A fingerprint of the colliders as the last step synced them, while it is worth keeping:
  // that sync found neither bodies nor triggers.
  uint64_t standing_ = 0;
  bool standing_known_ = false;
};

}  // namespace pv
