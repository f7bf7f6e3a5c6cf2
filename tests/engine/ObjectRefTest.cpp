/*
 * Follows an ObjectRef through the life of its object: it still gives the object after destroy(),
 * and gives null once the frame has ended and the memory is freed. New objects are then created in
 * bulk, because a reference that compared addresses alone could mistake one of them for the old
 * object.
 */
#include <gtest/gtest.h>

#include "platform/engine/ObjectRef.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

TEST(ObjectRef, HoldsTheObjectUntilItIsFreedThenNothingEvenWhenItsMemoryIsReused) {
  TestApp t;
  Engine& e = t.engine();
  ObjectRef none;
  EXPECT_EQ(none.get(), nullptr);
  SceneObject* tank = e.create("tank");
  SceneObject* head = e.create("head", tank);
  ObjectRef ref = tank, part = head;
  EXPECT_EQ(ref.get(), tank);
  e.destroy(tank);
  ASSERT_TRUE(ref);
  EXPECT_TRUE(ref->removed()) << "readable as removed for the rest of the frame";
  e.frame();
  EXPECT_FALSE(ref);
  EXPECT_EQ(part.get(), nullptr) << "a part freed with its object";
  for (int i = 0; i < 64; ++i) e.create("new");  // likely to land on the freed memory
  EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace pv::test
