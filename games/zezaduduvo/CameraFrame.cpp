/*
 * Works out camera placement from tank positions alone; the caller applies the result and leaves
 * its field of view untouched when none is returned.
 */
#include "games/zezaduduvo/CameraFrame.h"

#include <cmath>

namespace pv {

std::pair<int, int> CameraFrame::farthest(const std::vector<Vec3>& tanks, float& distance) {
  std::pair<int, int> best{0, 1};
  distance = 0;
  int n = static_cast<int>(tanks.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      float dx = tanks[i].x - tanks[j].x, dz = tanks[i].z - tanks[j].z;
      float d = std::sqrt(dx * dx + dz * dz);
      if (d > distance) {
        distance = d;
        best = {i, j};
      }
    }
  return best;
}

std::optional<float> CameraFrame::fov_for(float distance) {
  // A distance of 2000 gives 80 degrees. The accepted range of 45 to 100 corresponds to distances
  // from 1125 to 2500.
  float f = (distance - 1000) * 0.04f + 40;
  if (f >= 45 && f <= 100) return f;
  return std::nullopt;
}

CameraFrame::Framing CameraFrame::frame(int gametype, const std::vector<Vec3>& tanks, float camera_y) {
  if (tanks.empty()) return {};
  if (gametype == 0) return {{tanks[0].x, tanks[0].y + 2200, tanks[0].z - 800}, std::nullopt};
  if (tanks.size() < 2) return {};
  float d = 0;
  auto [i, j] = farthest(tanks, d);
  // With four tanks the camera centres on the average of all four, while the field of view still
  // follows the farthest pair.
  Vec3 target = gametype < 3 || tanks.size() < 4
                    ? f_midpos(tanks[i], tanks[j], 0)
                    : f_midpos(f_midpos(tanks[0], tanks[1], 0), f_midpos(tanks[2], tanks[3], 0), 0);
  return {{target.x, camera_y, target.z - 1170}, fov_for(d)};
}

}  // namespace pv
