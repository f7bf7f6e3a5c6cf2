#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Vec3.h"

namespace pv {

// Where the match camera looks: at player 1's tank alone in mode 0, else at the pair of tanks
// farthest apart (the field of view widening with their distance).
class CameraFrame {
public:
  struct Framing {
    Vec3 position;             // the camera's new place
    std::optional<float> fov;  // a new field of view, when the distance gives one in range
  };
  // `tanks` are the player tanks in player order; `camera_y` the camera's own height.
  static Framing frame(int gametype, const std::vector<Vec3>& tanks, float camera_y);
  // The pair (i, j), i != j, farthest apart in x and z; the first in order of i then j wins
  // a tie, and (0, 1) when every distance is 0.
  static std::pair<int, int> farthest(const std::vector<Vec3>& tanks, float& distance);
  static std::optional<float> fov_for(float distance);
  // The zoom bar of mode 0: the start field of view widened or narrowed by up to 40 degrees.
  static float zoom(float camfov, float value) { return camfov + (value - 0.5f) * -80.0f; }
  static Vec3 f_midpos(const Vec3& a, const Vec3& b, float y) { return {(a.x + b.x) / 2, y, (a.z + b.z) / 2}; }
};

}  // namespace pv
