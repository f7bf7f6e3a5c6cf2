/*
 * Checks that destroyed objects leave the physics world, watching world_size() after a single
 * removal and through thousands of frames of constant firing.
 */
#include <gtest/gtest.h>

#include "EachUpdate.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

TEST(Lifetime, RemovedBodyLeavesTheWorldByTheEndOfItsFrame) {
  PhysicsScene s;
  SceneObject* shot = s.sphere("shot", {0, 0, 0}, 0.5f, true);
  PhysicsScene::body(shot).velocity = {5, 0, 0};
  s.box("cube", {10, 0, 0});
  s.frames(2);
  ASSERT_EQ(s.physics().world_size(), 3);  // the shot's body and trigger, the cube
  // The shot destroys itself from within its own update, and the same frame must still take both
  // its entries out.
  shot->add_behaviour(std::make_unique<EachUpdate>([](SceneObject& o, int) { o.engine().destroy(&o); }));
  s.frames(1);
  EXPECT_EQ(s.physics().world_size(), 1);
}

TEST(Lifetime, ShotsFiredAndRemovedForMinutesKeepTheWorldSmall) {
  PhysicsScene s;
  s.box("cube", {0, -5, 0}, {100, 1, 100});
  SceneObject* gun = s.engine().create("gun");
  std::vector<SceneObject*> live;
  gun->add_behaviour(std::make_unique<EachUpdate>([&](SceneObject& o, int n) {
    // From here on each new shot replaces the oldest, so 20 stay alive.
    if (live.size() == 20) {
      o.engine().destroy(live.front());
      live.erase(live.begin());
    }
    SceneObject* shot = o.engine().create("shot");
    Collider c;
    // Any 20 shots in a row hold ten triggers and ten solids, so the world's size can be compared
    // between frames.
    c.trigger = n % 2 == 0;
    shot->collider = c;
    shot->body = RigidBody{};
    shot->body->ccd = true;
    shot->add_force({6000, 0, 0});
    live.push_back(shot);
  }));
  s.frames(100);
  int settled = s.physics().world_size();
  s.frames(3000);
  EXPECT_EQ(s.physics().world_size(), settled);
}

}  // namespace
}  // namespace pv::test
