#include "games/common/CameraShake.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"

namespace pv {

void CameraShake::start(int power, int frames) {
  in_shakepower = power;
  in_camshake_n = frames;
  bo_camshake = true;
}

void CameraShake::step(SceneObject& camera, const std::function<int(int, int)>& random_int) {
  if (!bo_camshake) return;
  --in_camshake_n;
  if (in_camshake_n < 1) {
    bo_camshake = false;
    in_camshake_n = rest_count;
    camera.position = pos0;
    return;
  }
  int power = std::max(1, in_shakepower);
  int reach = in_camshake_n / power;
  // A count below the power leaves nothing to draw from; the draw is then 0, as a draw from an
  // empty range gives its lower end.
  int a = random_int(-reach, std::max(-reach, reach - 1));
  if (in_camshake_n % 2 == 1) camera.position.x += a;
  else camera.position.x = pos0.x;
}

}  // namespace pv
