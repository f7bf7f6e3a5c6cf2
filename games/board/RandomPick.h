#pragma once
#include <functional>
#include <vector>

namespace pv {

// The two random helpers of dealing: different numbers from a range, and a shuffle. `draw(a,
// b)` gives a whole number from a to b, both included (the engine's random_int).
class RandomPick {
public:
  using Draw = std::function<int(int, int)>;

  // n different whole numbers from s to a - 1, each drawn again until it differs from those
  // taken; n is cut to the size of the range.
  static std::vector<int> f_randomselect(int n, int s, int a, const Draw& draw);
  // For i from 0, entry i swaps with an entry drawn from i to the end.
  template <class T>
  static void f_randomsort(std::vector<T>& v, const Draw& draw) {
    int n = static_cast<int>(v.size());
    for (int i = 0; i < n; ++i) std::swap(v[i], v[draw(i, n - 1)]);
  }
};

}  // namespace pv
