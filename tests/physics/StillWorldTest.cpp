/*
 * Checks that a board of standing boxes needs no sync while nothing changes, and that a change is
 * picked up once. The fixture runs two frames before each test to get the first sync over, and
 * syncs_over then takes the difference of the running counter. The last two tests look at changed
 * objects through a ray and a trigger.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ContactLog.h"
#include "PhysicsScene.h"

namespace pv::test {
namespace {

using Names = std::vector<std::string>;

// A board of still colliders (cards that take taps): the world is brought up to date only
// when one of them changes, and whatever changes is seen by the next step.
struct StillWorld : ::testing::Test {
  StillWorld() {
    // The cards are centred at x = 0, 2 and 4 and one unit wide, so the gaps between them keep
    // neighbours from touching.
    for (int i = 0; i < 3; ++i) s.box("card" + std::to_string(i), {2.0f * i, 0, 0});
    s.frames(2);
  }
  long syncs_over(int frames) {
    long before = s.physics().syncs();
    s.frames(frames);
    return s.physics().syncs() - before;
  }
  PhysicsScene s;
};

TEST_F(StillWorld, StandingCollidersAreSyncedOnceAndNotEveryStep) {
  EXPECT_EQ(syncs_over(60), 0);
  // A plain write to the field tells the physics nothing, so the step has to find the change by
  // itself.
  s.screen().find("card1")->position.y = 0.5f;
  EXPECT_EQ(syncs_over(60), 1);
}

TEST_F(StillWorld, EachKindOfChangeIsSeenByTheNextStep) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> change;
  };
  const Case cases[] = {
      {"a card turns", [](Screen& sc) { sc.find("card0")->rotation.y = 30; }},
      {"a card grows", [](Screen& sc) { sc.find("card0")->scale = {2, 1, 1}; }},
      {"a collider is switched off", [](Screen& sc) { sc.find("card1")->collider->enabled = false; }},
      {"a collider's size changes", [](Screen& sc) { sc.find("card2")->collider->size = {3, 1, 1}; }},
      {"a card hides", [](Screen& sc) { sc.find("card2")->active = false; }},
  };
  // The cases run one after another on the same board, so their changes add up. One sync in three
  // frames means that a change was seen and not taken for new again.
  for (const Case& c : cases) {
    c.change(s.screen());
    EXPECT_EQ(syncs_over(3), 1) << c.what;
  }
}

TEST_F(StillWorld, ARayAfterAMoveFindsTheCardWhereItIsNow) {
  s.frames(10);
  s.screen().find("card0")->position.z = 5;
  auto hit = s.physics().raycast(s.screen(), {0, 0, -10}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object->name, "card0");
  EXPECT_NEAR(hit->point.z, 4.5f, 1e-3);
}

TEST_F(StillWorld, ATriggerShownOnAStillBoardMeetsTheCardUnderIt) {
  SceneObject* spark = s.sphere("spark", {2, 0, 0}, 0.5f, true);
  spark->active = false;
  auto* log = static_cast<ContactLog*>(s.screen().find("card1")->add_behaviour(std::make_unique<ContactLog>()));
  s.frames(30);
  EXPECT_TRUE(log->met.empty());
  // The card has not moved and the spark stood on it all along, so showing the spark is the only
  // change that can bring about the contact.
  spark->active = true;
  s.frames(2);
  EXPECT_EQ(log->met, (Names{"spark"}));
}

}  // namespace
}  // namespace pv::test
