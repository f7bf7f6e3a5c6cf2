/*
 * Checks when a frame is drawn, when the loop may sleep and for how long, using a clock that the
 * tests set by hand. The fixture opens a still scene and takes the first drawn frame, so each test
 * starts from a picture already presented. A test then changes the scene or moves the time, steps
 * the loop and looks at what step returns. Stepping does not wait for the time to pass: many
 * frames can run while the clock stands still. Two small behaviours stand for work wanted in every
 * frame and work due only some frames later.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RenderScene.h"
#include "platform/engine/FramesPassedOver.h"
#include "platform/engine/Registry.h"
#include "platform/render/FrameLoop.h"

namespace pv::test {
namespace {

// A camera over one box, a score text, a see-through gauge (a clock's source of truth) and a
// hidden panel.
constexpr const char* kStill = R"({"objects":[
  {"name":"cam","position":[0,0,-10],"camera":{"fov":60}},
  {"name":"box","shape":{"kind":"box","size":[1,1,1]},"material":{"color":[0.8,0.2,0.2,1]},"collider":{"kind":"box"}},
  {"name":"t_score","position":[360,1200,0],"widget":{"kind":"text","size":[300,60],"text":"0"}},
  {"name":"i_clock","position":[60,80,0],"widget":{"kind":"image","size":[400,16],"color":[0,1,0.5,0],"pivot":[0,0.5]}},
  {"name":"panel","active":false,"children":[
    {"name":"i_hidden","position":[360,640,0],"widget":{"kind":"image","size":[100,100]}}]}]})";

// Runs every frame and does not say it may rest.
struct t_busy : Behaviour {
  void update() override { ++frames; }
  int frames = 0;
};

// A clock that is next due every `every` world frames, and makes up for frames passed over
// as a board's clock does: `ticks` counts its world frames, run or passed over.
struct t_clock : Behaviour {
  void update() override {
    // One for the frame being run, plus those passed over since the last update. After 1 tick and
    // a sleep with 8 frames passed over, a single update brings ticks to 1 + 1 + 8 = 10.
    ticks += 1 + passed.take(engine());
    ++runs;
  }
  // Ranges from 1 to every and does not reach 0: with every = 10, ticks of 1 give 9, 13 give 7 and
  // 10 give a full 10.
  long due_in() const override { return every - ticks % every; }
  long every = 10, ticks = 0;
  int runs = 0;
  FramesPassedOver passed;
};

struct StillScreen : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(scene.open("still", kStill));
    // The loop reads the time through this lambda, so assigning to now is all a test needs to move
    // the clock. The scene has to be open first, because the step below draws it.
    loop = std::make_unique<FrameLoop>(scene.engine(), 60, [this] { return now; });
    ASSERT_TRUE(loop->step()) << "the first frame is always drawn";
  }
  // How many of the next n frames are drawn.
  int drawn(int n) {
    int count = 0;
    // step returns whether it drew, which adds 0 or 1. now is not moved, so these frames run
    // regardless of when they are due.
    for (int i = 0; i < n; ++i) count += loop->step();
    return count;
  }
  // The result is dereferenced unchecked, so the name has to exist in the scene. Objects under an
  // inactive parent must be found too, as i_hidden is below.
  SceneObject& find(const std::string& name) { return *scene.engine().screen().find(name); }

  RenderScene scene;
  double now = 0;
  // Declared last and so destroyed first, while the scene whose engine it was given still exists.
  std::unique_ptr<FrameLoop> loop;
};

TEST_F(StillScreen, AtRestItSleepsUntilInputWakesIt) {
  EXPECT_FALSE(loop->asleep()) << "the first frame drew";
  // One step without drawing has to follow the first frame before the loop sleeps.
  EXPECT_EQ(drawn(1), 0);
  ASSERT_TRUE(loop->asleep());
  EXPECT_DOUBLE_EQ(loop->wait_seconds(), FrameLoop::kLongestSleep);
  now += 0.4;
  loop->wake();
  EXPECT_FALSE(loop->asleep());
  EXPECT_EQ(loop->wait_seconds(), 0) << "input is seen at once";
  find("t_score").widget->text = "10";
  EXPECT_EQ(drawn(1), 1);
  EXPECT_FALSE(loop->asleep()) << "a frame that drew is followed by one more";
  EXPECT_NEAR(loop->wait_seconds(), 1.0 / 60, 1e-9);
}

TEST_F(StillScreen, ABehaviourThatWantsFramesKeepsItTicking) {
  // The object takes ownership of the behaviour. The pointer kept here is good for as long as that
  // object lives.
  auto* busy = static_cast<t_busy*>(scene.engine().create("g_busy")->add_behaviour(std::make_unique<t_busy>()));
  for (int i = 0; i < 10; ++i) {
    now += 1.0 / 60;
    loop->step();
    EXPECT_FALSE(loop->asleep());
  }
  EXPECT_EQ(busy->frames, 10);
}

TEST_F(StillScreen, ABehaviourDueLaterLetsItSleepUntilThenDrawnOrNot) {
  auto* clock = static_cast<t_clock*>(scene.engine().create("g_clock")->add_behaviour(std::make_unique<t_clock>()));
  now += 1.0 / 60;
  loop->step();  // the clock starts and runs its first frame
  ASSERT_EQ(clock->ticks, 1);
  ASSERT_TRUE(loop->asleep()) << "the clock is due 9 frames on";
  EXPECT_NEAR(loop->wait_seconds(), 9.0 / 60, 1e-9);
  long frames = scene.engine().frame_count();
  now += 9.0 / 60;
  find("t_score").widget->text = "10";
  EXPECT_TRUE(loop->step()) << "the frame at the clock's time draws what changed";
  EXPECT_EQ(clock->ticks, 10) << "the 8 frames before it were passed over and made up for";
  EXPECT_EQ(clock->runs, 2);
  // The count covers the frames passed over as well as the one run: 8 + 1 = 9.
  EXPECT_EQ(scene.engine().frame_count(), frames + 9);
  EXPECT_TRUE(loop->asleep()) << "drawn, and still nothing is due before the clock's next step";

  // Input three frames into the sleep: the frame runs then, and only the frames gone by are passed over.
  now += 3.0 / 60 + 0.001;
  loop->wake();
  loop->step();
  // Three frames went by, two passed over and one run: 10 + 2 + 1 = 13. The extra millisecond must
  // not add another.
  EXPECT_EQ(clock->ticks, 13);
  EXPECT_EQ(clock->runs, 3);
  // The timer wakes a little early or late: the frame due is the one run.
  EXPECT_NEAR(loop->wait_seconds(), 7.0 / 60, 1e-9);
  // Two milliseconds short of seven frames must still count as seven. Rounding down would give six
  // and leave the clock at 19.
  now += 7.0 / 60 - 0.002;
  loop->step();
  EXPECT_EQ(clock->ticks, 20);
}

TEST_F(StillScreen, AClockDueLaterSleepsAtMostTheLongestSleep) {
  auto* clock = static_cast<t_clock*>(scene.engine().create("g_clock")->add_behaviour(std::make_unique<t_clock>()));
  clock->every = 600;
  now += 1.0 / 60;
  loop->step();
  ASSERT_TRUE(loop->asleep());
  EXPECT_NEAR(loop->wait_seconds(), FrameLoop::kLongestSleep, 1e-9);
  now += FrameLoop::kLongestSleep;
  loop->step();
  // The first tick plus 60 for the longest sleep. The clock itself is due only 599 frames on, so
  // this wake-up comes from the limit.
  EXPECT_EQ(clock->ticks, 61) << "the frames of the second slept are passed over";
}

TEST_F(StillScreen, PresentsNoNewFrameOverSixtyFramesAndOneChangePresentsExactlyOne) {
  EXPECT_EQ(drawn(60), 0);
  find("t_score").widget->text = "10";
  EXPECT_EQ(drawn(1), 1);
  EXPECT_EQ(drawn(60), 0);
  // The fixture's first frame and the one for the changed text.
  EXPECT_EQ(loop->drawn(), 2);
}

TEST_F(StillScreen, EveryVisibleKindOfChangeDrawsOneFrame) {
  struct Case {
    const char* what;
    std::function<void(StillScreen&)> change;
  };
  const Case cases[] = {
      {"a move", [](StillScreen& s) { s.find("box").position.x += 0.01f; }},
      {"a turn", [](StillScreen& s) { s.find("box").rotation.y = 30; }},
      {"a scale", [](StillScreen& s) { s.find("t_score").scale = {0.5f, 1, 1}; }},
      {"a colour", [](StillScreen& s) { s.find("box").material->color.a = 0.5f; }},
      {"a texture", [](StillScreen& s) { s.find("box").material->texture = "texture/jewel/block/block1"; }},
      {"a picture", [](StillScreen& s) { s.find("t_score").widget->picture = "icon/heart"; }},
      {"a shape", [](StillScreen& s) { s.find("box").shape->size.z = 2; }},
      {"showing", [](StillScreen& s) { s.find("panel").active = true; }},
      {"hiding", [](StillScreen& s) { s.find("box").active = false; }},
      {"a camera move", [](StillScreen& s) { s.find("cam").position.z = -12; }},
      {"a camera's view", [](StillScreen& s) { s.find("cam").camera->fov = 50; }},
      {"a pressed button", [](StillScreen& s) { s.find("t_score").widget->pressed = true; }},
      {"an emitter", [](StillScreen& s) { s.find("box").particles = ParticleEmitter{}; }},
      {"an animation's time", [](StillScreen& s) { s.find("box").animator = Animator{"pulse", 1, 0.5f, true}; }},
      {"a removal", [](StillScreen& s) { s.scene.engine().destroy(&s.find("box")); }},
      {"a new object", [](StillScreen& s) { s.scene.engine().create("x"); }},
      {"a new parent", [](StillScreen& s) { s.find("t_score").set_parent(&s.find("box")); }},
      {"a mark", [](StillScreen& s) { s.scene.engine().changes().mark(); }},
      {"a redraw", [](StillScreen& s) { s.loop->redraw(); }},
  };
  for (const Case& c : cases) {
    // A fresh scene and loop for each case, because some changes, such as removing the box, would
    // break the cases after them.
    SetUp();
    c.change(*this);
    EXPECT_EQ(drawn(1), 1) << c.what;
    EXPECT_EQ(drawn(3), 0) << c.what << " is drawn once";
  }
}

TEST_F(StillScreen, ChangesNobodyCanSeeDrawNothing) {
  find("i_hidden").position.x += 50;  // under a hidden parent
  find("i_hidden").widget->text = "unseen";
  find("box").collider->radius = 3;
  find("box").tag = "my_0";
  find("i_clock").scale.x = 0.5f;  // see-through
  find("i_clock").widget->picture = "icon/heart";
  // The changes are checked together, so a single one that counts as visible is enough to fail the
  // test.
  EXPECT_EQ(drawn(5), 0);
}

TEST_F(StillScreen, ASeeThroughWidgetCountsOnceItShows) {
  Widget& clock = *find("i_clock").widget;
  clock.color.a = 1;
  EXPECT_EQ(drawn(1), 1);
  find("i_clock").scale.x = 0.5f;
  EXPECT_EQ(drawn(1), 1);
  clock.color.a = 0;
  EXPECT_EQ(drawn(1), 1) << "going see-through is a change too";
}

TEST_F(StillScreen, ASeeThroughWidgetShrinkingEveryFrameIsNeverDrawn) {
  int draws = 0;
  for (int k = 1; k <= 120; ++k) {
    find("i_clock").scale.x = 1 - k * 0.001f;
    draws += drawn(1);
  }
  EXPECT_EQ(draws, 0);
}

// Whether a change shows is the renderer's to say: only it knows where the pixels fall. A
// fade or a creep too small to count here once left the window a step behind.
TEST_F(StillScreen, EveryChangeHoweverSmallIsDrawn) {
  struct Case {
    const char* what;
    std::function<void(StillScreen&)> change;
  };
  const Case cases[] = {
      {"a text fading by a thousandth", [](StillScreen& s) { s.find("t_score").widget->color.a -= 0.001f; }},
      {"a widget creeping by a hundredth of a pixel", [](StillScreen& s) { s.find("t_score").position.x += 0.01f; }},
      {"a widget narrowing by a hundredth of a pixel", [](StillScreen& s) { s.find("t_score").widget->width -= 0.01f; }},
  };
  for (const Case& c : cases) {
    // The changes pile up on one screen, which works because each is drawn and settled before the
    // next is made.
    c.change(*this);
    EXPECT_EQ(drawn(1), 1) << c.what;
    EXPECT_EQ(drawn(3), 0) << c.what << " is drawn once";
  }
}

TEST_F(StillScreen, ARunningAnimationDrawsEveryFrame) {
  SceneObject& box = find("box");
  box.animator = Animator{"spin", 1, 0, true};
  box.add_behaviour(Registry::get().make("c_animation"));
  EXPECT_EQ(drawn(30), 30);
  box.animator->playing = false;
  // Stopping the animation may itself take one frame to draw, so that frame is left out of the
  // count.
  drawn(1);
  EXPECT_EQ(drawn(30), 0) << "stopped, it rests";
}

TEST_F(StillScreen, AFocusedFieldDrawsOnlyWhenItsCaretBlinks) {
  Widget& w = *find("t_score").widget;
  w.kind = WidgetKind::input;
  w.focused = true;
  drawn(1);
  // Any 120 frames in a row hold 120 / 30 = 4 changes of the caret, wherever in its blink the
  // count starts. The frame before takes up the change of kind and focus.
  EXPECT_EQ(drawn(120), 4) << "on and off every 30 frames";
}

TEST_F(StillScreen, AnotherEngineShownInItsPlaceIsDrawnAndSoIsTheReturn) {
  RenderScene other;
  ASSERT_TRUE(other.open("still", kStill));
  drawn(1);
  scene.engine().show_instead(&other.engine());
  EXPECT_EQ(drawn(1), 1) << "the other engine's screen, though it looks the same";
  EXPECT_EQ(drawn(30), 0);
  scene.engine().show_instead(nullptr);
  EXPECT_EQ(drawn(1), 1) << "back to this engine's screen, though it did not change";
}

TEST_F(StillScreen, WhatTheWindowDrawsOverTheScreenCountsToo) {
  int countdown = 0;
  // The loop compares this number from frame to frame and draws when it differs. The lambda refers
  // to a local variable, so the loop may be stepped only while this test runs.
  loop->watch_overlay([&] { return static_cast<uint64_t>(countdown); });
  drawn(1);
  countdown = 5;
  EXPECT_EQ(drawn(10), 1);
  countdown = 4;
  EXPECT_EQ(drawn(10), 1);
}

TEST_F(StillScreen, FramesAreDueOnAGridOfTimesAndALongStallStartsAfresh) {
  scene.engine().create("g_busy")->add_behaviour(std::make_unique<t_busy>());  // never at rest
  EXPECT_NEAR(loop->wait_seconds(), 1.0 / 60, 1e-9) << "one frame ahead of the clock";
  now = 0.010;
  EXPECT_NEAR(loop->wait_seconds(), 1.0 / 60 - 0.010, 1e-9);
  now = 0.020;
  loop->step();
  // The frame due at 1/60 ran late, at 0.020, but the next stays due at 2/60 = 0.0333, so the wait
  // shrinks to about 0.0133 and the delay does not add up.
  EXPECT_NEAR(loop->wait_seconds(), 2.0 / 60 - 0.020, 1e-9) << "a late frame keeps the grid";
  now = 5;
  loop->step();
  // After the stall the grid begins again at 5: one more frame is due at once and the one after it
  // a full 1/60 later, rather than some 300 overdue frames in a row.
  EXPECT_NEAR(loop->wait_seconds(), 0, 1e-9) << "no race of catch-up frames";
  loop->step();
  EXPECT_NEAR(loop->wait_seconds(), 1.0 / 60, 1e-9);
}

}  // namespace
}  // namespace pv::test
