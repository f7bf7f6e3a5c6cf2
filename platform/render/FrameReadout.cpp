#include "platform/render/FrameReadout.h"

#include <algorithm>
#include <cstdio>

namespace pv {

void FrameReadout::tick(double now) {
  if (now < second_start_ + 1) return;
  char line[64];
  std::snprintf(line, sizeof line, "%d fps · slowest %.1f ms", count_, slowest_ * 1000);
  text_ = line;
  count_ = 0;
  slowest_ = 0;
  // A second without frames shows as one; a longer sleep starts the count afresh.
  second_start_ = now < second_start_ + 2 ? second_start_ + 1 : now;
}

void FrameReadout::add(double at, double seconds) {
  tick(at);
  ++count_;
  slowest_ = std::max(slowest_, seconds);
}

}  // namespace pv
