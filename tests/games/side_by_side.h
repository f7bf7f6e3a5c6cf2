#pragma once
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "support/TestApp.h"

namespace pv::test {

// Two runs of the same match side by side: `every` runs every frame, `skipping` passes over
// each frame its engine says it may, as the window does. After each frame the second runs,
// `same(frame)` compares them; the runs stop at the first failure. Returns how many frames
// were passed over.
inline int run_side_by_side(TestApp& every, TestApp& skipping, int frames, const std::function<void(int)>& same) {
  int passed = 0;
  for (int f = 0; f < frames;) {
    int idle = static_cast<int>(std::min<long>(skipping.engine().idle_frames(), frames - f - 1));
    if (idle > 0) {
      skipping.engine().skip_frames(idle);
      every.frames(idle);
      f += idle;
      passed += idle;
    }
    every.frames(1);
    skipping.frames(1);
    same(++f);
    if (::testing::Test::HasFailure()) break;
  }
  return passed;
}

}  // namespace pv::test
