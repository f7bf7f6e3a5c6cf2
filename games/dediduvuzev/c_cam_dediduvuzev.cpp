/*
 * Moves one player's camera: it pans with a finger, tracks a missile, returns to the tank and
 * shakes. Each frame runs these steps in a fixed order on the same object position, so a later
 * step can override an earlier one, and the field limit comes last to hold whatever they left. The
 * camera also keeps the turns going: the controller's f_fire hands it a missile, and once that
 * missile is removed a countdown ends in f_showturn on the controller with the same number.
 */
#include "games/dediduvuzev/c_cam_dediduvuzev.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "games/dediduvuzev/c_game_dediduvuzev.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Players.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/PlayMode.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_cam_dediduvuzev::c_cam_dediduvuzev() {
  field("p", p);
  field("h", h);
  field("ai", ai);
  field("bo_pan", bo_pan);
  field("v2_pan_ori", v2_pan_ori);
  field("bo_button", bo_button);
  field("g_mis", g_mis);
  field("bo_mis_cam", bo_mis_cam);
  field("in_return_cam", in_return_cam);
  field("bo_camshake", bo_camshake);
  field("in_camshake_n", in_camshake_n);
  field("in_shakepower", in_shakepower);
  field("v_campos", v_campos);
}

void c_cam_dediduvuzev::start() {
  p = Players::contains_one(object().name);
  h = static_cast<float>(input().screen_height()) / 2;
  if (p == 1 && prefs().get_int(keys::gametype) == modes::single_mission) {
    ai = true;
    object().rotation = {0, -90, 0};
  }
}

void c_cam_dediduvuzev::update() {
  drag();
  follow();
  step_return();
  step_shake();
  keep_within_field();
}

// Half the visible width is distance * tan(fov / 2) * aspect; pi / 360 halves the angle and turns
// degrees into radians. At distance 1000, fov 60 and aspect 1.5 it is about 866, so z stays within
// -834 to 834. The early return also keeps clamp's lower bound below its upper one.
float c_cam_dediduvuzev::within_field(float z, float distance, float fov, float aspect) {
  float half = distance * std::tan(fov * std::numbers::pi_v<float> / 360) * aspect;
  if (half >= field_end) return 0;
  return std::clamp(z, -field_end + half, field_end - half);
}

void c_cam_dediduvuzev::keep_within_field() {
  const Camera* c = object().camera ? &*object().camera : nullptr;
  if (!c || input().screen_height() <= 0) return;
  float w = input().screen_width() * c->viewport[2], hh = input().screen_height() * c->viewport[3];
  if (hh <= 0) return;
  Vec3& at = object().position;
  at.z = within_field(at.z, std::abs(at.x), c->fov, w / hh);
}

void c_cam_dediduvuzev::drag() {
  auto half = [this](float, float y) { return on_half(y); };
  Finger::Change change = finger_.step(input(), half);
  // A second finger that goes down on the half holds the view still until it lifts.
  second_.step(input(), half);
  switch (change) {
    case Finger::Change::began:
      bo_pan = true;
      v2_pan_ori = finger_.at();
      break;
    case Finger::Change::moved:
      if (bo_pan && !second_.down() && on_half(finger_.at().y)) f_pan_cam(finger_.at());
      break;
    case Finger::Change::ended:
      bo_pan = false;
      break;
    default:
      break;
  }
}

void c_cam_dediduvuzev::f_pan_cam(const Vec3& point) {
  if (bo_button) return;
  Vec3 d = point - v2_pan_ori;
  if (p == 0 || ai) d = -d;
  Vec3& at = object().position;
  at = {at.x, at.y + d.y, at.z + d.x};
  // Each move is measured from the previous point, not from where the finger went down.
  v2_pan_ori = point;
}

void c_cam_dediduvuzev::follow() {
  if (!bo_mis_cam) return;
  if (!g_mis || g_mis->removed()) {
    g_mis = nullptr;
    bo_mis_cam = false;
    in_return_cam = return_delay;
    return;
  }
  // The computer's camera does not track the missile, yet it goes through the same countdown,
  // because its controller needs f_showturn as well.
  if (!ai) f_cam2mis();
}

void c_cam_dediduvuzev::f_cam2mis() {
  if (!g_mis || g_mis->removed()) return;
  Vec3 m = g_mis->world_position();
  object().position = {object().position.x, m.y, m.z};
}

void c_cam_dediduvuzev::step_return() {
  if (in_return_cam <= 0 || --in_return_cam > 0) return;
  SceneObject* tank = find("tank" + std::to_string(p));
  if (!tank) return;  // destroyed by the last missile: no return, no new turn
  Vec3 t = tank->world_position();
  object().position = {object().position.x, t.y, t.z};
  if (SceneObject* g = find("g_" + std::to_string(p)))
    if (auto* game = g->get<c_game_dediduvuzev>()) game->f_showturn();
}

void c_cam_dediduvuzev::f_shake(int power, int frames) {
  in_shakepower = power > 0 ? power : 1;
  in_camshake_n = frames;
  // A shake during a shake keeps the first rest position, so the camera comes back there.
  if (!bo_camshake) v_campos = object().position;
  bo_camshake = true;
}

void c_cam_dediduvuzev::step_shake() {
  if (!bo_camshake) return;
  --in_camshake_n;
  if (in_camshake_n >= 1) {
    // The swing shrinks as the frames run out: f_shake(12, 80) starts with 79 / 12 = 6, an offset
    // of -6 to 5, and the last 11 frames stand still. f_shake holds the power at 1 or more for
    // this division.
    int c = in_camshake_n / in_shakepower;
    float a = c > 0 ? static_cast<float>(engine().random_int(-c, c - 1)) : 0;
    float b = c > 0 ? static_cast<float>(engine().random_int(-c, c - 1)) : 0;
    object().position = v_campos + Vec3{0, b, a};
    return;
  }
  bo_camshake = false;
  object().position = v_campos;
  in_camshake_n = shake_rest;
}

}  // namespace pv
