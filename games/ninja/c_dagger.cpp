/*
 * Runs a thrown dagger from its creation to its end: awake reads the type from the object's name
 * and derives the power, update counts down the lifetime and spins the star, and on_trigger deals
 * the damage. The field collo links these, since once an enemy is recorded there, further contacts
 * are ignored.
 */
#include "games/ninja/c_dagger.h"

#include <algorithm>
#include <cmath>

#include "games/common/SceneSound.h"
#include "games/ninja/NinjaPlayers.h"
#include "games/ninja/c_enermy.h"
#include "games/ninja/c_game_ninja_boss.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr int kStruckFrames = 10;

template <class T>
T* on_or_above(SceneObject* o) {
  for (; o; o = o->parent())
    if (T* t = o->get<T>()) return t;
  return nullptr;
}

}  // namespace

c_dagger::c_dagger() {
  field("no", no);
  field("p", p);
  field("showtime", showtime);
  field("power", power);
  field("collo", collo);
}

void c_dagger::awake() {
  // A second call would shrink the object again, to 0.64 of its size.
  if (created_) return;
  created_ = true;
  object().scale *= 0.8f;
  no = 0;
  // Counts down so that two-digit numbers are tried first: "dagger12" gives 12, where counting up
  // would stop at 1.
  for (int k = 19; k >= 0; --k)
    if (object().name.find(std::to_string(k)) != std::string::npos) {
      no = k;
      break;
    }
  power = no + 1;
}

void c_dagger::update() {
  if (--showtime < 0) {
    engine().destroy(&object());
    return;
  }
  // A shuriken's spin is kept to a steady whirl, however hard the throw's torque.
  // The body's spin is capped by its template (max_angular_speed); the star faces the players and
  // whirls in its own plane at that speed.
  float s = object().body ? object().body->angular_velocity.length() : 0;
  if (SceneObject* look = object().find("look")) {
    // 57.2958 turns radians into degrees: 10 radians per second at 50 frames per second adds about
    // 11.5 degrees a frame.
    roll_ = std::fmod(roll_ + s * 57.2958f / static_cast<float>(std::max(1, engine().frame_rate())), 360.0f);
    look->set_world_rotation(Mat3::rotation_z(roll_));
  }
}

void c_dagger::on_trigger(SceneObject& other) {
  if (collo || object().removed()) return;
  if (c_enermy* e = on_or_above<c_enermy>(&other)) {
    collo = &e->object();
    if (no < bomb_type) {
      // Shortens the remaining life but does not extend it; from 10, the dagger is destroyed on
      // the eleventh update.
      showtime = std::min(showtime, kStruckFrames);
      e->f_energy(power, &object());
      return;
    }
    e->f_energy(power, &object());
    NinjaPlayers::particle(*this, "p_exp02", object().world_position(), 0.5f);
    play_scene_sound(*this, "as_exp0");
    engine().destroy(&object());
    e->f_destroy();
    return;
  }
  // A boss hit leaves collo unset and the lifetime as it was, so the dagger flies on and can still
  // strike an enemy.
  if (other.tag == "my_0")
    if (c_game_ninja_boss* boss = on_or_above<c_game_ninja_boss>(&other)) {
      boss->f_hit(power);
      NinjaPlayers::particle(*this, "p_exp01", object().world_position(), 1);
    }
}

}  // namespace pv
