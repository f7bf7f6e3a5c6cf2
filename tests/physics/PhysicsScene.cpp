/*
 * Brings up an engine on a one-screen asset folder written on the spot, and builds the colliders
 * and bodies that the physics tests place there. The screen file must be written before the engine
 * opens it.
 */
#include "PhysicsScene.h"

#include "platform/engine/Log.h"

namespace pv::test {

PhysicsScene::PhysicsScene(const std::string& objects) {
  assets_.write("screens/physics.json", R"({"objects": )" + objects + "}");
  Services services;
  services.prefs = &prefs_;
  services.creds = &creds_;
  services.physics = &physics_;
  Log::get().set_echo(false);
  engine_ = std::make_unique<Engine>(services, Assets(assets_.path()));
  engine_->open_screen_now("physics");
  // Throws away the lines logged so far, so that a later drain returns only what came after the
  // set-up.
  Log::get().drain();
}

PhysicsScene::~PhysicsScene() { engine_.reset(); }

void PhysicsScene::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame();
}

SceneObject* PhysicsScene::sphere(const std::string& name, const Vec3& position, float radius, bool trigger, SceneObject* parent) {
  SceneObject* o = engine_->create(name, parent);
  o->set_world_position(position);
  Collider c;
  c.kind = ColliderKind::sphere;
  c.radius = radius;
  c.trigger = trigger;
  o->collider = c;
  return o;
}

SceneObject* PhysicsScene::box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger, SceneObject* parent) {
  SceneObject* o = engine_->create(name, parent);
  o->set_world_position(position);
  Collider c;
  c.kind = ColliderKind::box;
  c.size = size;
  c.trigger = trigger;
  o->collider = c;
  return o;
}

RigidBody& PhysicsScene::body(SceneObject* o, float mass, bool gravity) {
  RigidBody rb;
  rb.mass = mass;
  rb.gravity = gravity;
  rb.angular_drag = 0;
  o->body = rb;
  // Hands out the body held by the object, not the local one, so a caller's later settings such as
  // velocity reach the simulation.
  return *o->body;
}

}  // namespace pv::test
