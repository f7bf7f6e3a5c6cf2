#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/HeldPart.h"
#include "platform/engine/Mat3.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Parts.h"
#include "platform/engine/Widget.h"

namespace pv {

class Engine;

// A named node of a screen's tree: transform, optional parts and behaviours.
// What the walks over every shown object read each frame comes first, on whole cache lines:
// the tree and the flags on the first, the transform and the parts on the next two.
class alignas(64) SceneObject {
public:
  bool active = true;  // its own flag; shown only when every parent is shown too

private:
  bool removed_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;

public:
  // Local transform: position, Euler rotation in degrees, scale, relative to the parent.
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1, 1, 1};

  HeldPart<Shape> shape;
  HeldPart<Material> material;
  HeldPart<Collider> collider;
  HeldPart<RigidBody> body;
  HeldPart<Camera> camera;
  HeldPart<SoundSource> sound;
  HeldPart<Animator> animator;
  HeldPart<ParticleEmitter> particles;
  std::unique_ptr<Widget> widget;

  std::string name;
  std::string tag;

  explicit SceneObject(std::string name_);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  bool active_in_hierarchy() const;
  void set_active(bool on) { active = on; }
  bool removed() const { return removed_; }
  // Removed itself or under a removed object.
  bool gone() const;

  SceneObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  // Adds a child at the end of this object's children and returns it.
  SceneObject* add_child(std::unique_ptr<SceneObject> child);
  // Moves this object under another parent, keeping its local transform.
  void set_parent(SceneObject* new_parent);
  // First object named `name` in this object's subtree (itself excluded), depth first;
  // a slash path walks down one name per step.
  SceneObject* find(const std::string& name_or_path);

  // Transforms.
  // The matrix of `rotation`, made again only after it changed (most objects never turn).
  const Mat3& turn() const;
  Affine local_matrix() const;
  Affine world_matrix() const;
  Vec3 world_position() const;
  void set_world_position(const Vec3& p);
  Mat3 world_rotation() const;  // orthonormal, scale removed
  Vec3 world_euler() const { return world_rotation().to_euler(); }
  void set_world_euler(const Vec3& deg);
  // Turns the object to a world rotation given as an orthonormal matrix (no Euler round trip).
  void set_world_rotation(const Mat3& r);
  Vec3 forward() const;  // local +z in world space
  Vec3 up() const;       // local +y
  Vec3 right() const;    // local +x
  Vec3 lossy_scale() const;
  void rotate(const Vec3& deg);  // about local axes, like turning the object itself

  // Behaviours.
  Behaviour* add_behaviour(std::unique_ptr<Behaviour> b);
  Behaviour* behaviour(const std::string& class_name) const;
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
  template <class T>
  T* get() const {
    for (const auto& b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // Physics helpers: pushes for the next physics step.
  void add_force(const Vec3& f);
  void add_torque(const Vec3& t);
  // Moves the body at this velocity for the next physics step, still stopped by solids; under
  // gravity only the part across it counts, so the body keeps falling and landing.
  void drive(const Vec3& velocity);

  Engine& engine() const { return *engine_; }
  bool has_engine() const { return engine_ != nullptr; }
  // The text shown by a text widget, a button's label or a text mesh.
  std::string display_text() const;
  SceneObject* label() const;  // a button's child text widget

private:
  friend class Engine;
  friend class Screen;
  friend class ObjectRef;
  void attach_engine(Engine* engine);
  void mark_removed();
  std::unique_ptr<SceneObject> detach_child(SceneObject* child);
  // The screen's root in its untouched pose: world and local coincide under it.
  bool plain_root() const;
  SceneObject* find_named(const std::string& name);  // find() for a name without a slash

  uint64_t id_;  // for ObjectRef
  mutable Vec3 turn_euler_{NAN, NAN, NAN};  // the rotation that turn_ was made from
  mutable Mat3 turn_;
  Engine* engine_ = nullptr;
};

}  // namespace pv
