#pragma once
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/physics/BulletPhysics.h"
#include "platform/store/MemoryCredentialStore.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// A real engine on an empty screen with Bullet behind it, and shorthands for the objects
// the physics tests put on it.
class PhysicsScene {
public:
  // `objects` is the screen file's object list, for tests of what screens say.
  explicit PhysicsScene(const std::string& objects = "[]");
  ~PhysicsScene();

  Engine& engine() { return *engine_; }
  BulletPhysics& physics() { return physics_; }
  Screen& screen() { return engine_->screen(); }
  void frames(int n);
  static constexpr float dt = 1.0f / 60;

  // A static collider (or a body's, once `body` is given one), placed in world space.
  SceneObject* sphere(const std::string& name, const Vec3& position, float radius = 0.5f, bool trigger = false,
                      SceneObject* parent = nullptr);
  SceneObject* box(const std::string& name, const Vec3& position, const Vec3& size = {1, 1, 1}, bool trigger = false,
                   SceneObject* parent = nullptr);
  // Gives an object a rigid body; gravity off unless asked, no drag.
  static RigidBody& body(SceneObject* o, float mass = 1, bool gravity = false);

private:
  TempFolder assets_;
  MemoryPreferenceStore prefs_;
  MemoryCredentialStore creds_;
  BulletPhysics physics_;  // outlives the engine, which clears it when it goes
  std::unique_ptr<Engine> engine_;
};

}  // namespace pv::test
