/*
 * Moves the boss through the phases named in `phase`, with n as the frame counter that fighting
 * and dying share. Position ends the walk and the sinking, while f_hit(), called from outside,
 * turns the fight into the death. p must be set before start() runs, because start() shifts the
 * boss into player 2's field by it. The stage clock stands still until f_next() starts the next
 * stage.
 */
#include "games/ninja/c_game_ninja_boss.h"

#include <algorithm>

#include "games/common/SceneSound.h"
#include "games/ninja/NinjaPlayers.h"
#include "games/ninja/c_enermy.h"
#include "games/ninja/c_game_ninja_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr float kSecondField = 2000;

}  // namespace

c_game_ninja_boss::c_game_ninja_boss() {
  field("p", p);
  field("phase", phase);
  field("fl_x", fl_x);
  field("x_add", x_add);
  field("speed", speed);
  field("n", n);
  field("n_max", n_max);
  field("n_die_max", n_die_max);
  field("energy", energy);
  field("g_energy", g_energy);
  field("g_eye", g_eye);
  field("t_eye0", t_eye0);
  field("t_eye1", t_eye1);
  field("in_eye_n", in_eye_n);
  field("g_dagger", g_dagger);
  field("p_exp", p_exp);
  field("gametype", gametype);
}

void c_game_ninja_boss::start() {
  g_energy = object().find("energy");
  g_eye = object().find("ninja_eyes0");
  gametype = prefs().get_int(keys::gametype);
  if (p == 1) {
    x_add = kSecondField;
    object().position.x += kSecondField;
  }
}

void c_game_ninja_boss::update() {
  Vec3& at = object().position;
  if (phase == "appear") {
    if (at.z > stop_z) at.z -= walk;
    else phase = "fight0";
  } else if (phase == "fight0") {
    f_move();
    if (++n > n_max) {
      f_fire();
      n = 0;
    }
    // This countdown runs only in the fight, so a boss that has been killed keeps the struck eyes
    // while it sinks.
    if (in_eye_n > 0 && --in_eye_n == 0) eye(t_eye0);
  } else if (phase == "die") {
    if (at.y > sink_to) {
      at.y -= sink;
    } else {
      phase = "end";
      f_next();
      return;
    }
    // An explosion comes every 11 frames: sinking 110 units takes 220 frames and gives 20 of them.
    if (++n > n_die_max) {
      f_dying();
      n = 0;
    }
  }
}

void c_game_ninja_boss::f_move() {
  Vec3& at = object().position;
  // Past the limits a new step is drawn each frame; x itself is not clamped, so the boss can stray
  // a little beyond them.
  if (engine().random_int(0, 19) == 0 || at.x < x_add - drift_reach || at.x > x_add + drift_reach)
    fl_x = static_cast<float>(engine().random_int(-3, 3));
  at.x += fl_x;
}

void c_game_ninja_boss::f_fire() {
  SceneObject* body = object().find("ninja_body");
  if (!body) return;
  // The child count is only an upper limit for the numbers to try, as other children may be among
  // them.
  int points = static_cast<int>(body->children().size());
  for (int i = 0; i < points; ++i) {
    SceneObject* point = body->find("fire" + std::to_string(i));
    if (!point) continue;
    SceneObject* d = engine().instantiate(g_dagger, point->world_position(), point->world_euler());
    if (!d) return;
    d->scale *= 0.7f;
    d->add_force(point->forward() * speed);
    if (c_enermy* e = d->get<c_enermy>()) e->gametype = gametype;
  }
}

void c_game_ninja_boss::f_hit(int power) {
  if (phase != "fight0") return;
  energy -= power;
  // The bar is measured against full_energy, so a different starting energy needs that constant
  // changed too.
  float e = static_cast<float>(energy) / full_energy;
  if (g_energy) {
    // The bar shows what is left and no less than nothing.
    g_energy->scale.x = std::max(0.0f, e);
    if (g_energy->material) g_energy->material->color = {1 - e, e, e / 2, 1};
  }
  // Energy 0 is still alive: four hits of power 5 empty the bar, and only a further hit kills.
  if (energy < 0) {
    phase = "die";
    n = 0;
    play_scene_sound(*this, "as_exp1");
  }
  f_eye1();
}

void c_game_ninja_boss::f_eye1() {
  eye(t_eye1);
  in_eye_n = eye_frames;
}

void c_game_ninja_boss::eye(const std::string& texture) {
  if (!g_eye) return;
  if (!g_eye->material) g_eye->material.emplace();
  g_eye->material->texture = texture;
}

void c_game_ninja_boss::f_dying() {
  SceneObject* spot = object().find("exp" + std::to_string(engine().random_int(0, 3)));
  if (SceneObject* fx = engine().instantiate(p_exp, (spot ? spot : &object())->world_position(), {0, 0, 0}))
    fx->scale *= 0.6f;
  NinjaPlayers::shake(*this, p, gametype);
  NinjaPlayers::score(*this, p, gametype, engine().random_int(10, 29));
}

void c_game_ninja_boss::f_next() {
  SceneObject* cam = find("Main Camera" + std::to_string(p));
  if (c_game_ninja_main* main = cam ? cam->get<c_game_ninja_main>() : nullptr) main->f_start_stage();
  engine().destroy(&object());
}

}  // namespace pv
