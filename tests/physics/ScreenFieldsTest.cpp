/*
 * Loads a screen whose object list sets collider and body fields in JSON, and checks that the
 * values arrive in the objects without a line in the log.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/Log.h"

namespace pv::test {
namespace {

TEST(ScreenFields, BodySettingsOfTheActionGamesAreRead) {
  PhysicsScene s(R"([
    {"name": "shot", "collider": {"radius": 5, "trigger": true, "enabled": false},
     "body": {"mass": 0.05, "gravity_scale": 200, "ccd": true, "max_angular_speed": 30}},
    {"name": "plain", "body": {}}
  ])");
  EXPECT_TRUE(Log::get().drain().empty());
  const SceneObject* shot = s.screen().find("shot");
  ASSERT_TRUE(shot && shot->body && shot->collider);
  EXPECT_FLOAT_EQ(shot->body->gravity_scale, 200);
  EXPECT_TRUE(shot->body->ccd);
  EXPECT_FLOAT_EQ(shot->body->max_angular_speed, 30);
  EXPECT_TRUE(shot->collider->trigger);
  EXPECT_FALSE(shot->collider->enabled);
  // An empty "body" still gives the object a body, filled with the defaults: gravity scale 1, no
  // ccd, and a turning speed of at most 7.
  const RigidBody& plain = *s.screen().find("plain")->body;
  EXPECT_FLOAT_EQ(plain.gravity_scale, 1);
  EXPECT_FALSE(plain.ccd);
  EXPECT_FLOAT_EQ(plain.max_angular_speed, 7);
}

}  // namespace
}  // namespace pv::test
