/*
 * Feeds a readout hand-picked times in seconds, through frames and bare ticks, so what each second
 * shows is checked without waiting on a clock.
 */
#include <gtest/gtest.h>

#include "platform/render/FrameReadout.h"

namespace pv::test {
namespace {

TEST(FrameReadout, ShowsTheFramesAndTheSlowestOfTheLastWholeSecond) {
  FrameReadout r(10.0);
  // The last frame falls at 10 + 60/61, about 10.98, so all 60 belong to the first second.
  for (int i = 1; i <= 60; ++i) r.add(10.0 + i / 61.0, i == 30 ? 0.0203 : 0.002);
  EXPECT_EQ(r.text(), "") << "nothing to show before the first second ended";
  EXPECT_DOUBLE_EQ(r.next_change(), 11.0);
  r.add(11.01, 0.001);
  EXPECT_EQ(r.text(), "60 fps · slowest 20.3 ms");
  // The next second counts afresh: its slow frame is its own.
  for (int i = 1; i < 30; ++i) r.add(11.01 + i / 30.0, 0.004);
  // The frame at 11.01 counts here too: 1 + 29 makes 30.
  r.tick(12.0);
  EXPECT_EQ(r.text(), "30 fps · slowest 4.0 ms");
}

TEST(FrameReadout, ASecondWithoutFramesShowsNoneAndALongSleepStartsAfresh) {
  FrameReadout r(0.0);
  r.add(0.5, 0.003);
  r.tick(1.2);
  EXPECT_EQ(r.text(), "1 fps · slowest 3.0 ms");
  r.tick(2.1);
  EXPECT_EQ(r.text(), "0 fps · slowest 0.0 ms") << "the second from 1 to 2 ran nothing";
  r.tick(9.5);
  EXPECT_DOUBLE_EQ(r.next_change(), 10.5) << "seconds counted from the wake, not from long ago";
}

}  // namespace
}  // namespace pv::test
