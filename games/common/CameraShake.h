#pragma once
#include <functional>

#include "platform/engine/Vec3.h"

namespace pv {

class SceneObject;

// The camera shake of the action games. While it runs, its count goes down by one a frame; on
// odd counts the camera's x moves by a random whole number from -count / power to
// count / power - 1 (so the shake dies down), on even counts it returns to the rest x; when the
// count falls below 1 the camera is put back at rest and the count reset to 80. A controller
// keeps one and registers its fields under their data names:
//
//   CameraShake shake;
//   shake.fields([this](const char* name, auto& v) { field(name, v); });
//   shake.pos0 = object().position;                 // the rest position, at screen start
//   shake.start(2, 30);                             // f_shake(power, frames)
//   shake.step(object(), [&](int a, int b) { return engine().random_int(a, b); });  // every frame
class CameraShake {
public:
  bool bo_camshake = false;
  int in_shakepower = 12;
  int in_camshake_n = 80;
  Vec3 pos0;

  static constexpr int rest_count = 80;

  template <class Add>
  void fields(Add&& add) {
    add("bo_camshake", bo_camshake);
    add("in_shakepower", in_shakepower);
    add("in_camshake_n", in_camshake_n);
    add("pos0", pos0);
  }
  void start(int power, int frames);
  void step(SceneObject& camera, const std::function<int(int, int)>& random_int);
};

}  // namespace pv
