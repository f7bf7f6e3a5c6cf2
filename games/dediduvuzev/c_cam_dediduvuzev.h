#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Finger.h"
#include "platform/engine/Vec3.h"

namespace pv {

// A player's camera in Dedi Duvuzev, on "cam0" and "cam1": dragged by the one finger (or the
// mouse) that went down on its player's half and by no other, follows the missile in flight,
// comes back to the tank 100 frames after the missile is gone and then starts the next turn on
// "g_" + p, and shakes.
class c_cam_dediduvuzev : public Behaviour {
public:
  static constexpr int return_delay = 100;
  static constexpr int shake_rest = 80;

  c_cam_dediduvuzev();
  void start() override;
  void update() override;

  void f_cam2mis();
  void f_shake(int power, int frames);
  void f_pan_cam(const Vec3& point);
  // The camera's z held so its view never reaches past the ends of the field (z = -1700 and
  // 1700), seen from `distance` away with a vertical field of view `fov` and a view `aspect`
  // (width over height); a view wider than the field stays on its middle.
  static float within_field(float z, float distance, float fov, float aspect);
  static constexpr float field_end = 1700;

  int p = 0;
  float h = 0;
  bool ai = false;
  bool bo_pan = false;
  Vec3 v2_pan_ori;
  bool bo_button = false;
  SceneObject* g_mis = nullptr;
  bool bo_mis_cam = false;
  int in_return_cam = 0;
  bool bo_camshake = false;
  int in_camshake_n = shake_rest;
  int in_shakepower = 12;
  Vec3 v_campos;

private:
  bool on_half(float y) const { return p == 0 ? y < h : y > h; }
  void drag();
  void follow();
  void step_return();
  void step_shake();
  void keep_within_field();

  Finger finger_, second_;
};

}  // namespace pv
