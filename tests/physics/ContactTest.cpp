/*
 * Checks when on_trigger is called and with which object. A contact is reported when two shapes
 * begin to touch and at least one is a trigger; it is not repeated while they touch, but comes
 * again after they part or after one was hidden. ContactLogs gather the names, and the tests step
 * a few frames between changes to pin down which frame brought a contact. When several contacts
 * begin in one frame, their order follows the scene tree and not the order of creation.
 */
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "EachUpdate.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

using Names = std::vector<std::string>;

// The object owns the log, so the pointer is good only as long as the object lives.
ContactLog* log_on(SceneObject* o) { return static_cast<ContactLog*>(o->add_behaviour(std::make_unique<ContactLog>())); }

// Moves an object by transform to the x of each update in turn.
void walk(SceneObject* o, std::vector<float> xs) {
  // The list is copied into the function, as the updates run after walk has returned. Once it is
  // used up the object stays at its last x.
  o->add_behaviour(std::make_unique<EachUpdate>([xs](SceneObject& self, int n) {
    if (n < static_cast<int>(xs.size())) self.position.x = xs[n];
  }));
}

// The kinematic flag comes last with a default, so the rows for bodyless and dynamic movers can
// leave it out.
struct PairCase {
  const char* name;
  bool mover_trigger;
  bool still_trigger;
  bool mover_has_body;
  bool reported;
  bool mover_kinematic = false;
};

class TriggerPairs : public ::testing::TestWithParam<PairCase> {};

// Box and sphere both reach 0.5 from their centres, so they touch while x lies between -1 and 1.
// The move from 3 to -3 jumps over the box between two updates and must report nothing.
TEST_P(TriggerPairs, ReportedOnceWhileTouchingAndAgainAfterParting) {
  const PairCase c = GetParam();
  PhysicsScene s;
  SceneObject* still = s.box("still", {0, 0, 0}, {1, 1, 1}, c.still_trigger);
  SceneObject* mover = s.sphere("mover", {-5, 0, 0}, 0.5f, c.mover_trigger);
  if (c.mover_has_body) PhysicsScene::body(mover).kinematic = c.mover_kinematic;
  ContactLog* still_log = log_on(still);
  ContactLog* mover_log = log_on(mover);
  //          apart  touch  inside touch  apart  apart  touch
  walk(mover, {-5, -0.9f, 0, 0.9f, 3, -3, -0.95f});
  std::vector<size_t> counts;
  for (int i = 0; i < 7; ++i) {
    s.frames(1);
    counts.push_back(mover_log->met.size());
  }
  // Two solids may overlap just as the others do, but neither side may hear of it.
  if (!c.reported) {
    EXPECT_EQ(counts, (std::vector<size_t>(7, 0)));
    EXPECT_TRUE(still_log->met.empty());
    return;
  }
  // The count rises at the first touch, stays through inside and parting, and rises again at the
  // second touch. Both sides must be told equally often.
  EXPECT_EQ(counts, (std::vector<size_t>{0, 1, 1, 1, 1, 1, 2}));
  EXPECT_EQ(mover_log->met, (Names{"still", "still"}));
  EXPECT_EQ(still_log->met, (Names{"mover", "mover"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerPairs,
                         ::testing::Values(PairCase{"TriggerMeetsStaticSolid", true, false, false, true},
                                           PairCase{"SolidMeetsStaticTrigger", false, true, false, true},
                                           PairCase{"TriggerMeetsTrigger", true, true, false, true},
                                           PairCase{"TriggerBodyMeetsStaticSolid", true, false, true, true},
                                           PairCase{"SolidBodyMeetsStaticTrigger", false, true, true, true},
                                           PairCase{"KinematicBodyMeetsStaticTrigger", false, true, true, true, true},
                                           PairCase{"KinematicTriggerBodyMeetsStaticSolid", true, false, true, true, true},
                                           PairCase{"SolidsAreNoTriggerContact", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriggerContacts, FlyingBodyMeetsATargetInTheStepItArrives) {
  PhysicsScene s;
  s.sphere("target", {3.05f, 0, 0}, 0.5f);
  SceneObject* shot = s.sphere("shot", {0, 0, 0}, 0.1f, true);
  PhysicsScene::body(shot).velocity = {6, 0, 0};  // 0.1 per step
  ContactLog* log = log_on(shot);
  // The surfaces meet once the shot has flown 2.45: in the 25th step.
  s.frames(24);
  // After 24 steps the shot is at 2.4, which leaves a gap of 0.05; the next step takes it to 2.5
  // and into the target.
  EXPECT_TRUE(log->met.empty());
  s.frames(1);
  EXPECT_EQ(log->met, (Names{"target"}));
  s.frames(30);  // flies through and out: no new contact
  EXPECT_EQ(log->met, (Names{"target"}));
}

TEST(TriggerContacts, RemovedObjectGetsNone) {
  PhysicsScene s;
  SceneObject* pickup = s.sphere("pickup", {0, 0, 0}, 0.5f, true);
  SceneObject* tank = s.box("tank", {0, 0, 0});
  ContactLog* log = log_on(pickup);
  // Destroyed before the first frame, so the pair is never stepped together.
  s.engine().destroy(tank);
  s.frames(3);
  EXPECT_TRUE(log->met.empty());
}

TEST(TriggerContacts, ObjectRemovedWhileTouchingIsNotMetAgain) {
  PhysicsScene s;
  SceneObject* pickup = s.sphere("pickup", {0, 0, 0}, 0.5f, true);
  SceneObject* tank = s.box("tank", {0, 0, 0});
  ContactLog* log = log_on(pickup);
  s.frames(1);
  ASSERT_EQ(log->met, (Names{"tank"}));
  s.engine().destroy(tank);
  s.frames(1);
  // Same name and same place, but another object: the contact remembered for the old tank must not
  // swallow the new one's.
  s.box("tank", {0, 0, 0});
  s.frames(2);
  EXPECT_EQ(log->met, (Names{"tank", "tank"}));  // the new tank only
}

TEST(TriggerContacts, HiddenObjectGetsNoneUntilShown) {
  PhysicsScene s;
  SceneObject* group = s.engine().create("group");
  SceneObject* pickup = s.sphere("pickup", {0, 0, 0}, 0.5f, true, group);
  SceneObject* tank = s.box("tank", {0, 0, 0});
  ContactLog* log = log_on(tank);
  // The group is switched off, not the pickup itself, so this covers a collider hidden through its
  // parent.
  group->set_active(false);
  s.frames(3);
  EXPECT_TRUE(log->met.empty());
  group->set_active(true);
  s.frames(3);
  EXPECT_EQ(log->met, (Names{"pickup"}));
  // Hidden while touching, shown again: a new contact.
  pickup->set_active(false);
  // The pair has to go through a frame hidden, which ends the contact; showing the pickup again
  // then starts a new one.
  s.frames(1);
  pickup->set_active(true);
  s.frames(1);
  EXPECT_EQ(log->met, (Names{"pickup", "pickup"}));
}

TEST(TriggerContacts, DisabledColliderGetsNone) {
  PhysicsScene s;
  SceneObject* pickup = s.sphere("pickup", {0, 0, 0}, 0.5f, true);
  SceneObject* tank = s.box("tank", {0, 0, 0});
  ContactLog* log = log_on(tank);
  pickup->collider->enabled = false;
  s.frames(2);
  EXPECT_TRUE(log->met.empty());
  // Neither object moves, so enabling the collider is by itself enough to begin the contact.
  pickup->collider->enabled = true;
  s.frames(1);
  EXPECT_EQ(log->met, (Names{"pickup"}));
}

TEST(TriggerContacts, TriggerNeverMeetsTheBodyItMovesWith) {
  PhysicsScene s;
  SceneObject* tank = s.box("tank", {0, 0, 0});
  PhysicsScene::body(tank);
  // The sensor reaches x = 1 and so overlaps both its own tank and the wall, whose face is at 0.7.
  // The tank ends at 0.5 and does not touch the wall itself.
  SceneObject* sensor = s.sphere("sensor", {0, 0, 0}, 1, true, tank);
  s.box("wall", {1.2f, 0, 0});
  ContactLog* log = log_on(sensor);
  s.frames(2);
  EXPECT_EQ(log->met, (Names{"wall"}));
}

TEST(TriggerContacts, NamesTheChildColliderOfABody) {
  PhysicsScene s;
  SceneObject* tank = s.engine().create("tank");
  PhysicsScene::body(tank).velocity = {6, 0, 0};
  s.box("hull", {0, 0, 0}, {1, 1, 1}, false, tank);
  s.box("gun", {0, 0, 1}, {0.2f, 0.2f, 1}, false, tank);
  // The pickup spans z 1.0 to 1.4. The gun covers 0.5 to 1.5 and sweeps through it, while the hull
  // ends at 0.5 and passes beside it. The contact must name the gun, not the tank that holds the
  // body.
  SceneObject* pickup = s.sphere("pickup", {2, 0, 1.2f}, 0.2f, true);
  ContactLog* log = log_on(pickup);
  s.frames(40);
  EXPECT_EQ(log->met, (Names{"gun"}));
}

TEST(TriggerContacts, ReportedInTreeOrder) {
  PhysicsScene s;
  SceneObject* a = s.sphere("a", {0, 0, 0}, 0.5f, true);
  s.sphere("b", {0, 0, 0}, 0.5f);
  s.sphere("c", {0, 0, 0}, 0.5f);
  ContactLog* log = log_on(a);
  s.frames(1);
  EXPECT_EQ(log->met, (Names{"b", "c"}));
}

TEST(TriggerContacts, ReportedInTreeOrderAtEveryDepth) {
  PhysicsScene s;
  SceneObject* a = s.sphere("a", {0, 0, 0}, 0.5f, true);
  SceneObject* group = s.engine().create("group");
  SceneObject* inner = s.engine().create("inner", group);
  // Made before the two spheres inside the group, yet it must be reported after them, as it stands
  // behind the group in the tree.
  s.sphere("d", {0, 0, 0}, 0.5f);
  s.sphere("c", {0, 0, 0}, 0.5f, false, inner);
  s.sphere("b", {0, 0, 0}, 0.5f, false, group);
  ContactLog* log = log_on(a);
  s.frames(1);
  // Tree order: a parent's subtree comes before its later siblings, its children in order.
  EXPECT_EQ(log->met, (Names{"c", "b", "d"}));
}

TEST(TriggerContacts, NoneAfterTheScreenIsCleared) {
  PhysicsScene s;
  SceneObject* a = s.sphere("a", {0, 0, 0}, 0.5f, true);
  s.sphere("b", {0, 0, 0}, 0.5f);
  ContactLog* log = log_on(a);
  s.frames(1);
  s.physics().clear();
  std::vector<TriggerContact> began;
  // Stepping the physics directly hands the new contacts to the caller's list and not to the
  // behaviours, which is why the log below still has one entry.
  s.physics().step(s.screen(), PhysicsScene::dt, began);
  // A fresh world sees the pair as new.
  ASSERT_EQ(began.size(), 1u);
  EXPECT_EQ(log->met, (Names{"b"}));
}

}  // namespace
}  // namespace pv::test
