// A jewel board left alone once its jewels have settled: the window may pass over the frames
// between its clock's steps, and the board plays on as if every frame had run.
#include "jewel_screen.h"
#include "side_by_side.h"

namespace pv::test {
namespace {

struct LeftAlone {
  LeftAlone() : s(JewelScreen::Keys{}) {
    s.skip_show();
    for (int i = 0; i < 600 && s.app.engine().idle_frames() == 0; ++i) s.app.frames(1);
  }
  JewelScreen s;
  Engine& engine() { return s.app.engine(); }
};

TEST(JewelBoardAtRest, SleepsBetweenTheClocksStepsOnceEveryJewelHasSettled) {
  LeftAlone a;
  ASSERT_EQ(a.s.g(0).phase, "play");
  EXPECT_GT(a.engine().idle_frames(), 0);
  EXPECT_LT(a.engine().idle_frames(), Behaviour::never) << "its clock runs";
  a.s.at(0, 0).in_pos_target = 1;
  EXPECT_EQ(a.engine().idle_frames(), 0) << "a sliding jewel moves every frame";
}

TEST(JewelBoardAtRest, PassingOverTheFramesItDidNotNeedPlaysTheSameAsRunningThem) {
  LeftAlone every, skipping;
  int passed = run_side_by_side(every.s.app, skipping.s.app, 900, [&](int f) {
    EXPECT_EQ(skipping.engine().recorder().hash_now(), every.engine().recorder().hash_now()) << "frame " << f;
  });
  EXPECT_GT(passed, 600);
}

}  // namespace
}  // namespace pv::test
