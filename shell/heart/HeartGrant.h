#pragma once

namespace pv {

// What the heart counter on a screen's "g_heart" lends the behaviours beside the shell's that
// pay hearts (the ranking's first-place reward): counting hearts in as the counter shows them.
class HeartGrant {
public:
  virtual ~HeartGrant() = default;
  virtual void grant_hearts(int n) = 0;
};

}  // namespace pv
