/*
 * Checks how queued pad changes turn into per-frame state: numbering, button edges, stick ranges
 * and button names. Changes are queued under a pad's own id, while state is read by its index
 * among the plugged pads, and only begin_frame carries one over to the other.
 */
#include <gtest/gtest.h>

#include "platform/engine/Pads.h"

using namespace pv;

TEST(PadsTest, PadsAreNumberedInTheOrderTheyWerePluggedInAndCloseUpWhenOneLeaves) {
  Pads pads;
  pads.queue_connect(7, true);
  pads.queue_connect(3, true);
  pads.queue_connect(9, true);
  pads.begin_frame();
  ASSERT_EQ(pads.count(), 3);
  EXPECT_EQ(pads.index_of(7), 0);
  EXPECT_EQ(pads.index_of(9), 2);
  // Pad 7 held index 0, so pad 3 moves down from 1 to 0. An index is therefore good only until the
  // plugged pads change.
  pads.queue_connect(7, false);
  pads.begin_frame();
  EXPECT_EQ(pads.count(), 2);
  EXPECT_EQ(pads.index_of(3), 0);
  EXPECT_EQ(pads.index_of(7), -1);
  EXPECT_FALSE(pads.plugged(7));
}

TEST(PadsTest, AButtonPressedAndLetGoIsSeenOnTwoFrames) {
  Pads pads;
  pads.queue_connect(1, true);
  pads.queue_button_press(1, PadButton::a);
  pads.begin_frame();
  EXPECT_TRUE(pads.pressed(0, PadButton::a));
  EXPECT_TRUE(pads.held(0, PadButton::a));
  pads.begin_frame();
  EXPECT_FALSE(pads.held(0, PadButton::a));
  EXPECT_TRUE(pads.released(0, PadButton::a));
  pads.begin_frame();
  EXPECT_FALSE(pads.released(0, PadButton::a));
  // Down and up are queued for the same frame, but the release waits for the next one, so a quick
  // press is not lost.
  pads.queue_button(1, PadButton::b, true);
  pads.queue_button(1, PadButton::b, false);
  pads.begin_frame();
  EXPECT_TRUE(pads.held(0, PadButton::b)) << "a held button let go is seen let go on the next frame";
  pads.begin_frame();
  EXPECT_TRUE(pads.released(0, PadButton::b));
}

TEST(PadsTest, ChangesOfAPadNotPluggedInAreDroppedAndAPadUnpluggedForgetsItsButtons) {
  Pads pads;
  // Pad 4 is not plugged in yet. Its change is thrown away, not kept for later, which is why start
  // is not held once the pad arrives.
  pads.queue_button(4, PadButton::start, true);
  pads.begin_frame();
  EXPECT_EQ(pads.count(), 0);
  pads.queue_connect(4, true);
  pads.queue_button(4, PadButton::x, true);
  pads.queue_stick(4, PadStick::left, 3, -0.5f);
  pads.begin_frame();
  EXPECT_FALSE(pads.held(0, PadButton::start));
  EXPECT_TRUE(pads.held(0, PadButton::x));
  EXPECT_FLOAT_EQ(pads.stick_x(0, PadStick::left), 1) << "held to the stick's range";
  EXPECT_FLOAT_EQ(pads.stick_y(0, PadStick::left), -0.5f);
  // Both changes fall in one frame, and x must still be forgotten.
  pads.queue_connect(4, false);
  pads.queue_connect(4, true);
  pads.begin_frame();
  EXPECT_FALSE(pads.held(0, PadButton::x)) << "plugged in again, it starts with nothing held";
}

TEST(PadsTest, ButtonNamesReadBack) {
  // The cast relies on the buttons being numbered from 0 without gaps up to Pads::buttons.
  for (int b = 0; b < Pads::buttons; ++b) {
    PadButton read;
    ASSERT_TRUE(Pads::button_named(Pads::name_of(static_cast<PadButton>(b)), read));
    EXPECT_EQ(static_cast<int>(read), b);
  }
  PadButton unused;
  EXPECT_FALSE(Pads::button_named("trigger", unused));
}
