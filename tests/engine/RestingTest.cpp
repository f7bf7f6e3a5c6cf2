// When a screen is at rest (the window may sleep until input): every way a next frame could
// still do something keeps it awake.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/Input.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

// Counts its frames; says whether it wants more.
class t_counter : public Behaviour {
public:
  void update() override { ++frames; }
  // Read when the engine decides whether it may rest. A test switches it through the wants field.
  bool wants_frames() const override { return wants; }
  int frames = 0;
  bool wants = false;
};

// Counts without saying anything: as every behaviour that does not know better.
class t_ticker : public Behaviour {
public:
  void update() override { ++frames; }
  int frames = 0;
};

class t_plain : public Behaviour {};

// Due a number of world frames on.
class t_later : public Behaviour {
public:
  void update() override { ++frames; }
  // Counts from the frame just run: 1 means the very next frame, and 5 leaves four frames with
  // nothing to do.
  long due_in() const override { return due; }
  long due = 5;
  int frames = 0;
};

// A screen with a waiting behaviour and one with the base's update, two frames on.
struct Board {
  // The two frames let both behaviours start, since one not yet started would itself keep the
  // screen awake.
  Board() {
    // The engine's object owns the behaviour, and the pointer kept here is good only while app
    // lives.
    counter = static_cast<t_counter*>(app.engine().create("g_counter")->add_behaviour(std::make_unique<t_counter>()));
    app.engine().create("g_plain")->add_behaviour(std::make_unique<t_plain>());
    app.frames(2);
  }
  TestApp app;
  t_counter* counter = nullptr;
};

// Each test gets its own Board, so nothing it makes due carries over to the next.
struct Resting : ::testing::Test, Board {};

TEST_F(Resting, AScreenWhoseBehavioursWaitIsAtRest) {
  EXPECT_TRUE(app.engine().resting()) << "a waiting behaviour and one with the base's update";
  counter->wants = true;
  EXPECT_FALSE(app.engine().resting());
}

TEST_F(Resting, EveryThingStillDueKeepsTheScreenAwake) {
  struct Case {
    const char* what;
    std::function<void(Board&)> make_due;
    // False where one frame uses the reason up, such as a start or a screen change. True where it
    // lasts, such as a finger still down.
    bool still_due_after_a_frame;
  };
  const Case cases[] = {
      {"a behaviour that does not say", [](Board& r) { r.app.engine().create("g_tick")->add_behaviour(std::make_unique<t_ticker>()); }, true},
      {"a behaviour not started yet", [](Board& r) { r.app.engine().create("g_new")->add_behaviour(std::make_unique<t_plain>()); }, false},
      {"a finger held", [](Board& r) { r.app.engine().input().queue_touch(0, TouchPhase::began, 10, 10); }, true},
      {"a key pressed and held", [](Board& r) { r.app.engine().input().queue_key("a", true); }, true},
      {"a focused field's caret", [](Board& r) {
         SceneObject* f = r.app.engine().create("f_name");
         f->widget = std::make_unique<Widget>();
         f->widget->focused = true;
       }, true},
      {"a body that moves", [](Board& r) {
         SceneObject* b = r.app.engine().create("ball");
         b->body = RigidBody{};
         b->collider = Collider{};
       }, true},
      {"a screen change asked for", [](Board& r) { r.app.engine().open_screen_at_frame_end("nowhere"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case gets a fresh Board instead of the fixture's own, so reasons from earlier cases
    // cannot keep it awake.
    Board r;
    // Shows that the board was at rest before, so that the next check can only fail or pass
    // because of this case.
    ASSERT_TRUE(r.app.engine().resting());
    c.make_due(r);
    EXPECT_FALSE(r.app.engine().resting());
    r.app.frames(1);
    EXPECT_EQ(r.app.engine().resting(), !c.still_due_after_a_frame);
  }
}

TEST_F(Resting, HiddenOrDisabledBehavioursDoNotCount) {
  // The counter keeps asking for frames throughout. Only the switched-off behaviour, and then the
  // hidden object, can explain the rest.
  counter->wants = true;
  counter->enabled = false;
  EXPECT_TRUE(app.engine().resting());
  counter->enabled = true;
  app.find("g_counter")->active = false;
  EXPECT_TRUE(app.engine().resting());
}

TEST_F(Resting, FramesBeforeTheFirstDueBehaviourAreIdleAtTheFullRateOrWithTheWorldStill) {
  auto* later = static_cast<t_later*>(app.engine().create("g_later")->add_behaviour(std::make_unique<t_later>()));
  // Lets the new behaviour start, which would otherwise count as something due at once.
  app.frames(1);
  EXPECT_EQ(app.engine().idle_frames(), 4) << "due five frames on: the four before do nothing";
  later->due = 1;
  EXPECT_EQ(app.engine().idle_frames(), 0);
  later->due = 5;
  struct Case {
    // For a due_in of 5, the frames that may be passed over: four if the behaviour is sure to run
    // on the fifth, none if that cannot be told ahead, and never if the world stands still for it.
    float time_scale;
    bool unscaled;
    long idle;
    const char* why;
  };
  const Case cases[] = {
      {0.5f, false, 0, "a thinned world runs its frames: which are world frames is not known ahead"},
      {0, false, Behaviour::never, "a world standing still: a scaled behaviour is never due"},
      {0, true, 4, "an unscaled behaviour is due while the world stands still"},
      {2, false, 0, "a world faster than the frames"},
  };
  for (const Case& c : cases) {
    app.engine().set_time_scale(c.time_scale);
    later->unscaled = c.unscaled;
    EXPECT_EQ(app.engine().idle_frames(), c.idle) << c.why;
  }
}

TEST_F(Resting, FramesPassedOverCountAsWorldFramesOnlyWhileTheWorldRuns) {
  long frames = app.engine().frame_count();
  app.engine().skip_frames(7);
  EXPECT_EQ(app.engine().frame_count(), frames + 7);
  EXPECT_EQ(app.engine().skipped_world_frames(), 7);
  // The 2 stands for the frames the Board ran before the count was noted. With the 7 passed over
  // that makes 9 / 60 = 0.15 seconds.
  EXPECT_DOUBLE_EQ(app.engine().time_since_load(), static_cast<double>(app.engine().frame_count() - frames + 2) / 60)
      << "headless time counts the frames passed over";
  app.engine().set_time_scale(0);
  // At time scale 0 the world does not move, so these three leave the count of world frames at 7.
  app.engine().skip_frames(3);
  EXPECT_EQ(app.engine().skipped_world_frames(), 7);
}

}  // namespace
}  // namespace pv::test
