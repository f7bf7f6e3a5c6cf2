/*
 * Follows objects from destroy() to the end of the frame and checks what is left in the fields
 * that pointed at them. Until the frame ends a removed object stays readable; after that, pointers
 * registered through field() lead to the engine's tombstone, an object that reads as removed,
 * hidden and empty. The tests then use the tombstone as a parent and as a target of destroy() and
 * set_active(), to show that it keeps nothing and does not change.
 */
#include <gtest/gtest.h>

#include "support/TestApp.h"

namespace pv::test {
namespace {

// Registers its pointers by name with field(), a single one and a list, which is how the engine
// can find and redirect them when an object is freed.
class t_holder : public Behaviour {
public:
  t_holder() {
    field("g_one", g_one);
    field("l_many", l_many);
  }
  SceneObject* g_one = nullptr;
  std::vector<SceneObject*> l_many;
};

class t_counted : public Behaviour {
public:
  // Counts destructor calls in a static, which lasts from test to test, so SetUp sets it back to
  // 0.
  static int& freed() {
    static int n = 0;
    return n;
  }
  ~t_counted() override { ++freed(); }
};

class RemovalTest : public ::testing::Test {
protected:
  void SetUp() override {
    t_counted::freed() = 0;
    holder = static_cast<t_holder*>(e.create("holder")->add_behaviour(std::make_unique<t_holder>()));
    bullet = e.create("bullet");
    // A child of bullet, so destroying bullet alone must free both counted behaviours.
    spark = e.create("spark", bullet);
    bullet->add_behaviour(std::make_unique<t_counted>());
    spark->add_behaviour(std::make_unique<t_counted>());
    keep = e.create("keep");
  }
  TestApp t;
  Engine& e = t.engine();
  t_holder* holder = nullptr;
  SceneObject *bullet = nullptr, *spark = nullptr, *keep = nullptr;
};

TEST_F(RemovalTest, ARemovedObjectAndItsChildrenAreFreedAtTheEndOfTheFrame) {
  holder->g_one = bullet;
  e.destroy(bullet);
  EXPECT_TRUE(bullet->removed()) << "still readable for the rest of the frame";
  // The pointer is not redirected yet: that waits until the object is really freed.
  EXPECT_EQ(holder->g_one, bullet);
  EXPECT_EQ(t_counted::freed(), 0);
  e.frame();
  EXPECT_EQ(t_counted::freed(), 2);
}

TEST_F(RemovalTest, RegisteredReferencesToAFreedObjectOrItsPartsReadAsRemoved) {
  holder->g_one = spark;
  holder->l_many = {keep, bullet, nullptr};
  e.destroy(bullet);
  e.frame();
  ASSERT_NE(holder->g_one, nullptr);
  EXPECT_TRUE(holder->g_one->removed()) << "a child freed with its parent reads as removed too";
  EXPECT_FALSE(holder->g_one->active_in_hierarchy());
  EXPECT_TRUE(holder->g_one->children().empty());
  EXPECT_EQ(holder->g_one->get<t_counted>(), nullptr);
  ASSERT_EQ(holder->l_many.size(), 3u);
  EXPECT_EQ(holder->l_many[0], keep);
  EXPECT_EQ(holder->l_many[1], &e.tombstone());
  EXPECT_EQ(holder->l_many[2], nullptr) << "an empty entry stays empty";
  // Seen from outside, a field that leads to the tombstone is reported as null.
  EXPECT_EQ(t.cmd({{"cmd", "inspect"}, {"object", "holder"}})["components"]["t_holder"]["g_one"], nullptr);
}

TEST_F(RemovalTest, WhatIsMadeOrMovedUnderARemovedObjectGoesWithIt) {
  holder->g_one = bullet;
  e.destroy(bullet);
  e.frame();
  // g_one leads to the tombstone by now, so the new object is made under it and counts as removed
  // from the start.
  SceneObject* late = e.create("late", holder->g_one);
  EXPECT_TRUE(late->removed());
  keep->set_parent(holder->g_one);
  EXPECT_TRUE(keep->removed());
  EXPECT_EQ(t.find("keep"), nullptr);
  e.frame();
  EXPECT_TRUE(e.tombstone().children().empty()) << "the tombstone never keeps anything";
}

TEST_F(RemovalTest, TheTombstoneCannotBeRemovedOrRevived) {
  holder->g_one = bullet;
  e.destroy(bullet);
  e.frame();
  // Both calls are aimed at the tombstone itself, which other fields may share, so neither may
  // free it or bring it back.
  e.destroy(holder->g_one);
  holder->g_one->set_active(true);
  e.frame();
  EXPECT_TRUE(holder->g_one->removed());
  EXPECT_FALSE(holder->g_one->active_in_hierarchy());
}

}  // namespace
}  // namespace pv::test
