// A card board in play that nobody touches: the window may pass over the frames between its
// clock's visible steps, and the game comes out the same as if every frame had run.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/ReplayFile.h"
#include "platform/engine/ReplayPlayer.h"
#include "platform/engine/StateHash.h"
#include "sachunsung_screen.h"
#include "side_by_side.h"

namespace pv::test {
namespace {

// A board of 16 pairs (no move is needed to keep it going), in play.
SachunsungScreen::Board sixteen_pairs(int disrupter = 0) {
  SachunsungScreen::Board b;
  b.rows = {"11111111", "11111111", "11111111", "11111111"};
  for (int i = 0; i < 32; ++i) b.kinds.push_back(i / 2);
  b.disrupter = disrupter;
  return b;
}

struct Playing {
  explicit Playing(int disrupter = 0) : s(SachunsungScreen::Keys{}, sixteen_pairs(disrupter)) {
    s.play();
    // The stage message fades out and the item panel folds: then only the clock runs.
    for (int i = 0; i < 400 && s.app.engine().idle_frames() == 0; ++i) s.app.frames(1);
  }
  SachunsungScreen s;
  SceneObject& bar() { return *s.app.find("g_0/i_time_bar"); }
  Engine& engine() { return s.app.engine(); }
};

struct BarLook {
  float width;
  Color colour;
  bool operator==(const BarLook&) const = default;
};

BarLook look(Playing& p) { return {p.bar().scale.x, p.bar().widget->color}; }

TEST(RestingBoard, WantsNoFrameBetweenTheClocksStepsAndOneWhenTheBarMoves) {
  Playing p;
  ASSERT_GT(p.engine().idle_frames(), 0) << "a board in play at rest lets the window sleep";
  int steps = 0;
  for (int frame = 0; frame < 600 && steps < 20;) {
    long idle = p.engine().idle_frames();
    ASSERT_GT(idle, 0) << "frame " << frame;
    ASSERT_LT(idle, Behaviour::never) << "the clock runs: the board is due again";
    BarLook before = look(p);
    for (long k = 0; k < idle; ++k, ++frame) {
      p.s.app.frames(1);
      ASSERT_EQ(look(p), before) << "a frame the board said it did not need changed the bar, frame " << frame;
    }
    p.s.app.frames(1);
    ++frame;
    if (!(look(p) == before)) ++steps;
  }
  EXPECT_GE(steps, 20) << "the bar moved at the frames the board asked for";
  // One screen pixel a step: the reference screen is 720 wide, the bar 400 of it.
  EXPECT_LT(p.engine().idle_frames(), 1 / (0.0005f * 400) + 1);
}

TEST(RestingBoard, IsDueAtEveryFrameWhileSomethingMoves) {
  struct Case {
    const char* what;
    std::function<void(Playing&)> start;
  };
  const Case cases[] = {
      {"the last five seconds flash", [](Playing& p) { p.s.set_gauge(0.0005f * 60 * 4); }},
      {"a combo runs", [](Playing& p) { p.s.app.find("g_0/i_timecombo")->scale.x = 0.5f; }},
      {"a message fades", [](Playing& p) { p.s.g(0).f_exp("x", {1, 1, 1, 1}, 0.01f); }},
      {"the touch lock counts", [](Playing& p) { p.s.g(0).in_itemtime = 5; }},
      {"the item panel opens", [](Playing& p) { p.s.g(0).f_press_items(); }},
      {"a card is selected", [](Playing& p) { p.s.press(0, 0); }},
  };
  for (const Case& c : cases) {
    Playing p;
    c.start(p);
    p.s.app.frames(1);
    EXPECT_EQ(p.engine().idle_frames(), 0) << c.what;
  }
}

// Two runs of the same match: one runs every frame, the other passes over every frame the
// engine says it may, as the window does. At every frame the second runs, both are the same.
// Returns how many frames were passed over.
int runs_alike(const std::function<void(Playing&)>& setup, int frames) {
  Playing every, skipping;
  setup(every);
  setup(skipping);
  return run_side_by_side(every.s.app, skipping.s.app, frames, [&](int f) {
    EXPECT_EQ(skipping.s.gauge(), every.s.gauge()) << "frame " << f;
    EXPECT_EQ(skipping.s.g(0).in_n, every.s.g(0).in_n) << "frame " << f;
    EXPECT_EQ(skipping.s.g(0).phase, every.s.g(0).phase) << "frame " << f;
    EXPECT_EQ(look(skipping), look(every)) << "frame " << f;
    EXPECT_EQ(skipping.engine().recorder().hash_now(), every.engine().recorder().hash_now()) << "frame " << f;
  });
}

TEST(RestingBoard, PassingOverTheFramesItDidNotNeedPlaysTheSameAsRunningThem) {
  EXPECT_GT(runs_alike([](Playing&) {}, 900), 700) << "most frames were passed over";
}

TEST(RestingBoard, SlowedAndStoppedTimeArePassedOverAlike) {
  EXPECT_GT(runs_alike([](Playing& p) { p.s.g(0).in_slowtime = 300, p.s.g(0).in_stoptime = 500; }, 900), 700);
}

TEST(RestingBoard, TheTimeRunsOutOnTheSameFrame) {
  Playing ran;
  ran.s.set_gauge(0.0005f * 60 * 7);
  ran.s.app.frames(440);
  ASSERT_EQ(ran.s.g(0).phase, "result_fail") << "seven seconds of time ran out, the result is not yet handed on";
  EXPECT_GT(runs_alike([](Playing& p) { p.s.set_gauge(0.0005f * 60 * 7); }, 440), 60)
      << "the two seconds before the last five are passed over";
}

TEST(RestingBoard, DisruptersArriveOnTheSameFrame) {
  Playing p(3);
  long to_first = p.s.g(0).in_n;
  ASSERT_LE(p.engine().idle_frames(), to_first);
  EXPECT_GT(runs_alike([](Playing& q) { q.s.g(0).in_disrupter = 3, q.s.g(0).in_n = 90; }, 400), 60);
}

TEST(RestingBoard, ADisrupterThatGoesOffDoesSoOnTheSameFrame) {
  Playing p;
  p.s.g(0).in_disrupter = 2, p.s.g(0).in_n = 30;
  p.s.app.frames(100);
  ASSERT_NE(p.s.app.find("disrupter"), nullptr) << "one arrived";
  for (int f = 0; f < 200 && p.engine().idle_frames() == 0; ++f) p.s.app.frames(1);
  EXPECT_GT(p.engine().idle_frames(), 0) << "once it has arrived, its count to going off lets the board sleep";
  EXPECT_GT(runs_alike([](Playing& q) { q.s.g(0).in_disrupter = 2, q.s.g(0).in_n = 30; }, 600), 300)
      << "the frames before it goes off, a quarter of the time burnt, are passed over";
}

// A match left alone to its end in the window, which passes over every frame it may on its
// real clock, plays again from its recording (and its file) to the state it ended in.
TEST(RestingBoard, AMatchWhoseFramesWerePassedOverReplaysToItsEnd) {
  SachunsungScreen s(SachunsungScreen::Keys{});
  double now = 0;
  Engine& e = s.app.engine();
  e.set_clock([&] { return now; });
  long passed = 0;
  for (int f = 0; f < 4000 && !e.recorder().last(); ++f) {
    long idle = std::min(e.idle_frames(), 30L);
    if (idle > 0) e.skip_frames(idle), passed += idle;
    now += static_cast<double>(1 + std::max(idle, 0L)) / 60 + (f % 3) * 1e-4;
    e.frame();
  }
  auto match = e.recorder().last();
  ASSERT_TRUE(match) << "the time ran out and the result was handed on";
  EXPECT_GT(passed, 1000) << "the clock's frames between its steps were passed over";
  Replay back;
  std::string error;
  ASSERT_TRUE(ReplayFile::parse(ReplayFile::text(*match), back, error)) << error;
  for (const auto& replay : {match, std::make_shared<const Replay>(back)}) {
    ReplayPlayer player(*e.services().sandbox, replay);
    ASSERT_TRUE(player.ready()) << player.error();
    player.run_to(replay->frames);
    EXPECT_EQ(player.first_differing_second(), 0);
    EXPECT_EQ(StateHash::text(player.hash()), StateHash::text(match->end_hash));
  }
}

}  // namespace
}  // namespace pv::test
