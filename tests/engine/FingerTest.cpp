/*
 * Checks how a touch or mouse press gets one owner and keeps it until it lifts. Events are queued,
 * begin_frame makes them current, and then each Finger's step claims a free pointer that went down
 * in its area, or follows the one it has, and reports the change. Input holds the claims, which is
 * how fingers and widgets stay out of each other's way. The last tests run the same rules through
 * a whole app with a real button.
 */
#include <gtest/gtest.h>

#include "engine/Recorder.h"
#include "platform/engine/Finger.h"
#include "platform/engine/Input.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

using Change = Finger::Change;

// Two players sharing one screen: player 1 owns the lower half, player 2 the upper.
struct TwoPlayers {
  Input in;
  Finger lower, upper;
  // begin_frame has to come before both steps, which then read the same events. The strict
  // comparisons leave y = 640 to neither player. The area decides only who may claim a finger
  // going down, not who keeps it.
  std::pair<Change, Change> frame() {
    in.begin_frame();
    Change a = lower.step(in, [](float, float y) { return y < 640; });
    Change b = upper.step(in, [](float, float y) { return y > 640; });
    return {a, b};
  }
};

TEST(FingerTest, TheOtherPlayersBeginMoveAndLiftNeverReachAPlayersFinger) {
  TwoPlayers s;
  s.in.queue_touch(1, TouchPhase::began, 100, 200);
  s.in.queue_touch(2, TouchPhase::began, 500, 1000);
  EXPECT_EQ(s.frame(), std::make_pair(Change::began, Change::began));
  // Player 2's finger slides onto player 1's half and lifts there.
  s.in.queue_touch(2, TouchPhase::moved, 300, 300);
  EXPECT_EQ(s.frame(), std::make_pair(Change::held, Change::moved));
  s.in.queue_touch(2, TouchPhase::ended, 300, 300);
  EXPECT_EQ(s.frame(), std::make_pair(Change::held, Change::ended));
  EXPECT_EQ(s.lower.at(), (Vec3{100, 200, 0}));
  EXPECT_EQ(s.upper.at(), (Vec3{300, 300, 0})) << "a finger lifts where it is, on whichever half";
  EXPECT_TRUE(s.lower.down());
  EXPECT_FALSE(s.upper.down());
  // Player 1's own finger lifting on player 2's half is still player 1's.
  s.in.queue_touch(1, TouchPhase::ended, 100, 900);
  EXPECT_EQ(s.frame(), std::make_pair(Change::ended, Change::none));
}

TEST(FingerTest, ASecondFingerOnTheSameHalfIsLeftAloneAndTheFirstKeepsItsClaim) {
  TwoPlayers s;
  s.in.queue_touch(1, TouchPhase::began, 100, 200);
  s.frame();
  s.in.queue_touch(7, TouchPhase::began, 400, 100);
  EXPECT_EQ(s.frame(), std::make_pair(Change::held, Change::none));
  s.in.queue_touch(7, TouchPhase::ended, 400, 100);
  EXPECT_EQ(s.frame().first, Change::held);
  // The owner is the address of whoever claimed the pointer, so an unclaimed one reads as null.
  EXPECT_EQ(s.in.owner(1), &s.lower);
  EXPECT_EQ(s.in.owner(7), nullptr);
}

TEST(FingerTest, APointerAWidgetClaimedStartsNothingAndItsClaimEndsWithIt) {
  TwoPlayers s;
  int widget = 0;
  s.in.queue_touch(1, TouchPhase::began, 100, 200);
  s.in.begin_frame();
  // Claimed between begin_frame and step, so the player's finger finds the pointer already taken
  // although its area covers everything.
  ASSERT_TRUE(s.in.claim(1, &widget));
  EXPECT_FALSE(s.in.claim(1, &s.lower)) << "taken";
  EXPECT_EQ(s.lower.step(s.in, [](float, float) { return true; }), Change::none);
  s.in.queue_touch(1, TouchPhase::ended, 100, 200);
  s.frame();
  s.in.queue_touch(1, TouchPhase::began, 100, 200);
  EXPECT_EQ(s.frame().first, Change::began) << "the same id put down again is free";
}

TEST(FingerTest, AFingerLiftedWhileItsPlayerWasNotReadingIsEndedAtItsLastPoint) {
  TwoPlayers s;
  s.in.queue_touch(1, TouchPhase::began, 100, 200);
  s.frame();
  s.in.queue_touch(1, TouchPhase::ended, 120, 210);
  s.in.begin_frame();
  // By the second call the lift is a frame old. The finger must still be reported as ended, or the
  // player would go on holding a pointer that is gone.
  s.in.begin_frame();  // the player's input was blocked for both frames
  EXPECT_EQ(s.lower.step(s.in, [](float, float) { return true; }), Change::ended);
  EXPECT_FALSE(s.lower.down());
}

TEST(FingerTest, OnADesktopTheLeftMouseButtonIsAPointerToo) {
  TwoPlayers s;
  s.in.set_phone(false);
  s.in.queue_mouse_button(0, true, 300, 1000);
  EXPECT_EQ(s.frame(), std::make_pair(Change::none, Change::began));
  s.in.queue_mouse_move(300, 100);
  EXPECT_EQ(s.frame().second, Change::moved);
  s.in.queue_mouse_button(0, false, 300, 100);
  EXPECT_EQ(s.frame(), std::make_pair(Change::none, Change::ended));
  // The point where upper's drag just ended is in the lower half. The release gave up the claim,
  // so a new press there goes to lower.
  s.in.queue_mouse_button(0, true, 300, 100);
  EXPECT_EQ(s.frame().first, Change::began);
}

TEST(FingerTest, TapsClaimEveryFreeFingerThatWentDownInTheArea) {
  Input in;
  int owner = 0, widget = 0;
  in.queue_touch(1, TouchPhase::began, 10, 10);
  in.queue_touch(2, TouchPhase::began, 20, 20);
  in.queue_touch(3, TouchPhase::began, 30, 900);
  in.begin_frame();
  in.claim(2, &widget);
  // Pointer 2 is left out because the widget has it, and pointer 3 because its y of 900 is outside
  // the area. Only pointer 1 remains.
  auto taps = Finger::taps(in, &owner, [](float, float y) { return y < 640; });
  EXPECT_EQ(taps, (std::vector<Vec3>{{10, 10, 0}}));
  EXPECT_EQ(in.owner(1), &owner);
}

class FingerWidgetTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(t.engine().open_screen_now("ui")); }
  // Every touch lands on the same point, over b_lower, and gets a frame of its own, so a press and
  // its lift are never handled together.
  void touch(int id, TouchPhase phase) {
    t.engine().input().queue_touch(id, phase, 360, 320);
    t.frames(1);
  }
  int presses() {
    int n = 0;
    // rfind with position 0 matches only at the start of the line, and the comparison adds 1 for
    // each match.
    for (const auto& j : t_recorder::journal()) n += j.rfind("press:", 0) == 0;
    return n;
  }
  TestApp t{std::string(PARVELLO_TEST_DIR) + "/fixtures/engine"};
};

TEST_F(FingerWidgetTest, AFingerThatGoesDownOnAWidgetBelongsToIt) {
  touch(4, TouchPhase::began);
  EXPECT_EQ(t.engine().input().owner(4), t.find("b_lower"));
}

TEST_F(FingerWidgetTest, AButtonHeldByTwoFingersIsLetGoOnlyWhenTheLastLifts) {
  // The journal is shared with earlier tests, whose presses would otherwise be counted.
  t_recorder::journal().clear();
  touch(1, TouchPhase::began);
  touch(2, TouchPhase::began);
  touch(2, TouchPhase::ended);
  EXPECT_TRUE(t.find("b_lower")->widget->pressed) << "the first finger still holds it";
  EXPECT_EQ(presses(), 0);
  touch(1, TouchPhase::ended);
  EXPECT_FALSE(t.find("b_lower")->widget->pressed);
  EXPECT_EQ(presses(), 1);
}

}  // namespace
}  // namespace pv::test
