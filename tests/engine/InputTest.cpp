/*
 * Feeds queued touches, keys and mouse buttons to the engine and checks what each frame makes of
 * them, from raw input state up to widgets being pressed, dragged and scrolled. The plain input
 * tests step a bare Input with begin_frame, because a queued change shows only after that call.
 * The widget tests open the "ui" fixture screen, queue touches on the engine's own input, run
 * whole frames and read the outcome from the shared t_recorder journal. That journal is static and
 * outlives a test, so it is cleared during set-up and again on each reading.
 */
#include <gtest/gtest.h>

#include "engine/Recorder.h"
#include "platform/engine/Canvas.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

TEST(InputTest, AFingerIsSeenBeganThenStationaryThenMovedThenEnded) {
  Input in;
  in.queue_touch(3, TouchPhase::began, 10, 20);
  in.begin_frame();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::began);
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::stationary);
  // Both changes wait in the queue for one begin_frame, which takes only the move. The lift is
  // held over to the next frame, so a quick flick still shows its last position before it ends.
  in.queue_touch(3, TouchPhase::moved, 15, 25);
  in.queue_touch(3, TouchPhase::ended, 15, 25);
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::moved) << "one change per finger per frame";
  EXPECT_EQ(in.touches()[0].x, 15);
  in.begin_frame();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::ended);
  // An ended finger stays in the list for the one frame that reports it, and the next begin_frame
  // drops it.
  in.begin_frame();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(InputTest, KeysAndMouseEdgesLastOneFrame) {
  Input in;
  in.queue_key_press("escape");
  in.queue_mouse_button(1, true, 5, 5);
  in.begin_frame();
  EXPECT_TRUE(in.back_pressed());
  EXPECT_TRUE(in.mouse_down(1));
  EXPECT_TRUE(in.mouse_held(1));
  // No release was queued for button 1, so it stays held while its down edge is gone after one
  // frame.
  in.begin_frame();
  EXPECT_FALSE(in.back_pressed());
  EXPECT_FALSE(in.mouse_down(1));
  EXPECT_TRUE(in.mouse_held(1));
}

TEST(InputTest, AKeyPressedIsHeldForOneFrameAndLetGoOnTheNext) {
  Input in;
  in.queue_key_press("space");
  in.begin_frame();
  EXPECT_TRUE(in.key_down("space"));
  EXPECT_TRUE(in.key_held("space"));
  EXPECT_FALSE(in.key_up("space"));
  in.begin_frame();
  EXPECT_FALSE(in.key_held("space"));
  EXPECT_TRUE(in.key_up("space"));
  in.begin_frame();
  EXPECT_FALSE(in.key_up("space"));
  // The second tap arrives while the first is still held. It must count as a new press and not
  // merge with the key already down.
  in.queue_key_press("escape");
  in.begin_frame();
  in.queue_key_press("escape");
  in.begin_frame();
  EXPECT_TRUE(in.key_down("escape")) << "taps on two frames are two presses";
}

TEST(InputTest, AHeldKeyStaysHeldUntilLetGoWhileOtherKeysComeAndGo) {
  Input in;
  in.queue_key("w", true);
  in.queue_key_press("up");
  in.begin_frame();
  EXPECT_TRUE(in.key_held("w"));
  EXPECT_TRUE(in.key_down("up")) << "keys of two players change in the same frame";
  // "up" was a tap and lets go by itself. "w" was queued as down without a tap, so it stays held
  // over these frames until its own release comes.
  for (int f = 0; f < 5; ++f) in.begin_frame();
  EXPECT_TRUE(in.key_held("w"));
  EXPECT_FALSE(in.key_down("w"));
  in.queue_key("w", false);
  in.begin_frame();
  EXPECT_FALSE(in.key_held("w"));
  EXPECT_TRUE(in.key_up("w"));
}

class WidgetTest : public ::testing::Test {
protected:
  void SetUp() override {
    t_recorder::journal().clear();
    ASSERT_TRUE(t.engine().open_screen_now("ui"));
    // Opening the screen can write entries of its own, and this second clear keeps them out of
    // what a test reads.
    t_recorder::journal().clear();
  }
  // Input gives a finger one change per frame, so the touch begins on the first frame and lifts on
  // the second. With fewer than two frames the finger would still be down when the test looks.
  void tap(float x, float y) {
    t.engine().input().queue_touch(0, TouchPhase::began, x, y);
    t.engine().input().queue_touch(0, TouchPhase::ended, x, y);
    t.frames(2);
  }
  // Keeps only the press and value entries but empties the whole journal, so each call reports
  // what happened since the one before.
  std::vector<std::string> presses() {
    std::vector<std::string> out;
    for (const auto& j : t_recorder::journal())
      if (j.rfind("press:", 0) == 0 || j.rfind("value:", 0) == 0) out.push_back(j);
    t_recorder::journal().clear();
    return out;
  }
  TestApp t{std::string(PARVELLO_TEST_DIR) + "/fixtures/engine"};
};

TEST_F(WidgetTest, ATapOnAButtonRunsItsHandlerWithItsArgument) {
  tap(360, 320);
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"lower\""}));
  tap(360, 500);
  EXPECT_TRUE(presses().empty()) << "a tap beside the button";
}

TEST_F(WidgetTest, AFingerOnAButtonFreedBeforeItLiftsPressesNothing) {
  // The two halves of the tap are queued apart instead of through tap(), so that the button can go
  // away while the finger is down.
  t.engine().input().queue_touch(0, TouchPhase::began, 360, 320);
  t.frames(1);
  t.engine().destroy(t.find("panel"));
  t.frames(1);  // the button is freed at the end of this frame
  t.engine().input().queue_touch(0, TouchPhase::ended, 360, 320);
  t.frames(1);
  EXPECT_TRUE(presses().empty());
}

TEST_F(WidgetTest, AButtonOnTheTurnedHalfIsHitWhereItIsDrawn) {
  // The upper half is turned 180°, so its child at +100 x stands at 360 - 100.
  tap(260, 960);
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"upper\""}));
  // 460 is 360 + 100, where the child would stand if the turn were ignored.
  tap(460, 960);
  EXPECT_TRUE(presses().empty());
}

TEST_F(WidgetTest, TapsScaleWithTheScreen) {
  t.engine().input().set_screen_size(360, 640);
  // On a screen of 360 by 640 this point reaches the button that 360, 320 reaches at the default
  // size, so touches are doubled on both axes before the hit test.
  tap(180, 160);
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"lower\""}));
}

TEST_F(WidgetTest, HiddenButtonsAndDriverPressesOfThemAreRefused) {
  t.find("panel")->set_active(false);
  tap(360, 320);
  EXPECT_TRUE(presses().empty());
  auto answer = t.cmd({{"cmd", "press"}, {"object", "b_lower"}});
  EXPECT_EQ(answer["ok"], false);
  EXPECT_EQ(answer["error"], "b_lower is hidden");
  EXPECT_EQ(t.cmd({{"cmd", "press"}, {"object", "t_lower"}})["ok"], false);
}

TEST_F(WidgetTest, DraggingASliderSetsItsValueAlongItsLength) {
  // The left end at 160 gives 0 and 460 is three quarters along, so the slider is 300 / 0.75 = 400
  // long. A value of 7.5 there means it runs up to 10.
  t.engine().input().queue_touch(1, TouchPhase::began, 160, 100);  // the left end
  t.engine().input().queue_touch(1, TouchPhase::moved, 460, 100);  // three quarters along
  t.frames(2);
  EXPECT_EQ(presses(), (std::vector<std::string>{"value:0.0", "value:7.5"}));
  EXPECT_FLOAT_EQ(t.find("s_zoom")->widget->value, 7.5f);
}

TEST_F(WidgetTest, AButtonScaledToNothingCatchesNoTap) {
  // At zero scale a point on the screen has no matching point on the button, so the tap has to
  // miss.
  t.find("panel")->scale = {0, 0, 1};
  tap(360, 320);
  EXPECT_TRUE(presses().empty());
  t.find("panel")->scale = {1, 0.5f, 1};
  tap(360, 360);
  EXPECT_TRUE(presses().empty()) << "half as tall, the button ends at 350";
  tap(360, 345);
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"lower\""}));
}

TEST(CanvasTest, APivotMovesTheRectangleAroundTheObjectsPosition) {
  SceneObject gauge("gauge");
  gauge.widget = std::make_unique<Widget>();
  gauge.widget->width = 20;
  gauge.widget->height = 100;
  // With the pivot at the foot the rectangle runs from y 200 to 300, so 290 is inside and 190 is
  // not. At half scale it runs from 200 to 250, which takes in 240 and leaves out 260.
  gauge.widget->pivot_y = 0;  // the foot of the gauge stands at the position
  gauge.position = {100, 200, 0};
  EXPECT_TRUE(Canvas::contains(gauge, {100, 290, 0}));
  EXPECT_FALSE(Canvas::contains(gauge, {100, 190, 0}));
  gauge.scale = {1, 0.5f, 1};
  EXPECT_TRUE(Canvas::contains(gauge, {100, 240, 0})) << "scaled, it shrinks towards its foot";
  EXPECT_FALSE(Canvas::contains(gauge, {100, 260, 0}));
}

TEST_F(WidgetTest, AScrollViewClipsItsContentAndShiftsWhereItIsTapped) {
  tap(360, 550);
  EXPECT_TRUE(presses().empty()) << "the item lies below the view's rectangle";
  // Scrolling by 150 carries the item from 550 up to 700, into the view, and the tap must follow
  // the shifted place.
  t.find("list")->widget->scroll = {0, 150, 0};
  tap(360, 700);
  EXPECT_EQ(presses(), (std::vector<std::string>{"press:ctl:\"item\""}));
}

TEST_F(WidgetTest, DraggingAListScrollsItWithinItsContentAndPressesNothing) {
  auto& in = t.engine().input();
  in.queue_touch(2, TouchPhase::began, 360, 650);
  // The drag covers 1200 - 650 = 550, more than the 400 the content allows, so the scroll stops at
  // its limit. The three changes of one finger need three frames.
  in.queue_touch(2, TouchPhase::moved, 360, 1200);
  in.queue_touch(2, TouchPhase::ended, 360, 1200);
  t.frames(3);
  EXPECT_FLOAT_EQ(t.find("list")->widget->scroll.y, 400) << "no further than the content allows";
  EXPECT_TRUE(presses().empty());
}

}  // namespace
}  // namespace pv::test
