/*
 * Carries one flying target from its tumbling start to a hit on the player, a burst, an explosion
 * or the end of its frames. update() counts the frames and watches z, which falls as the enemy
 * comes nearer, while f_energy() takes the shuriken hits from outside. beaten_ lets the score and
 * penalty be settled once and leaves a few last frames; gone_ lets the removal happen once. What
 * the player gains or loses goes through NinjaPlayers with p and gametype, so both must be set by
 * then.
 */
#include "games/ninja/c_enermy.h"

#include <cmath>

#include "games/common/SceneSound.h"
#include "games/ninja/NinjaPlayers.h"
#include "games/ninja/c_dagger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"

namespace pv {

namespace {

constexpr float kSecondField = 1500;  // x beyond which an enemy is in player 2's field
constexpr float kFlash = 20;
constexpr float kSpin = 1000000;
constexpr float kBurstPush = 15000;
constexpr int kBurstPiece = 4;
constexpr char kPiece[] = "prefab/ninja/enermy/enermy4";

}  // namespace

c_enermy::c_enermy() {
  field("type", type);
  field("no", no);
  field("showtime", showtime);
  field("p", p);
  field("energy", energy);
  field("score", score);
  field("gametype", gametype);
  field("bo_pos0", bo_pos0);
  field("g_enermy_energy", g_enermy_energy);
  field("tm_energy", tm_energy);
}

// Falls back to the object itself, so callers need no null test; update() compares the result with
// the object so that f_look() never turns the body.
SceneObject* c_enermy::look() const {
  SceneObject* l = object().find("look");
  return l ? l : &object();
}

void c_enermy::start() {
  SceneObject& o = object();
  // c_game_ninja_main places its enemies within 128 of x = 0 or x = 2000, so 1500 separates the
  // two fields.
  p = o.world_position().x > kSecondField ? 1 : 0;
  Vec3 torque = o.forward() * static_cast<float>(engine().random_int(10000, 99999)) +
                o.up() * static_cast<float>(engine().random_int(10000, 99999));
  if (type == spinning) torque = o.up() * kSpin;
  if (type == duck) torque = torque * 0.5f;
  o.add_torque(torque);
  // One hit of power 1 beats an enemy of energy 1, so it is solid from the start and shows no
  // number.
  if (energy < 2) {
    if (o.collider) o.collider->trigger = false;
    return;
  }
  if (o.collider) o.collider->trigger = true;
  g_enermy_energy = engine().instantiate("prefab/ninja/enermy/g_enermy_energy", o.world_position(), {0, 0, 0});
  tm_energy = g_enermy_energy ? g_enermy_energy->find("tm_energy") : nullptr;
  Label::set(tm_energy, std::to_string(energy));
}

void c_enermy::update() {
  if (gone_) return;
  // The count drops before the test: a showtime of 10 gives ten more updates, and the eleventh
  // removes the enemy.
  if (--showtime < 0) {
    f_destroy();
    return;
  }
  SceneObject* l = look();
  // A hit sets red to 20 and each frame takes 1 off, so the flash has faded after 19 frames.
  if (l->material && l->material->color.r > 1) l->material->color = {l->material->color.r - 1, 1, 1, l->material->color.a};
  Vec3 at = object().world_position();
  if (g_enermy_energy) g_enermy_energy->set_world_position(at);
  if (l != &object()) f_look(*l);
  float z = at.z;
  // z stays negative after the passing, so bo_pos0 is what keeps it from counting again on each
  // later frame.
  if (!bo_pos0 && z < 0) {
    bo_pos0 = true;
    f_hit();
  }
  if (gone_) return;
  if (type == bursting && z < burst_z) f_seperate_dagger();
  else if (type == bomb && z < bomb_z) f_boom();
}

// The picture faces the players whatever the body's tumble, turning in its own plane: a
// spinning enemy fast, letters and ducks not at all, so they stay readable.
void c_enermy::f_look(SceneObject& l) {
  float speed = type == spinning || no == kBurstPiece ? 14 : type == heart_letter || type == duck ? 0 : 3;
  roll_ = std::fmod(roll_ + speed, 360.0f);
  l.set_world_rotation(Mat3::rotation_z(roll_));
}

void c_enermy::f_hit() {
  if (!NinjaPlayers::playing(*this, p)) return;
  // A beaten enemy has had its reckoning; its last frames change nothing.
  if (beaten_) return;
  // The energy still left is the damage: an enemy of energy 3 shot down to 2 costs the player 0.2.
  if (object().tag != "my_1") f_player_energy(energy);
  else f_hit_etc();
}

void c_enermy::f_hit_etc() {
  if (type == fruit) NinjaPlayers::energy(*this, p, gametype, score * 0.3f);
  else if (type == heart_letter) NinjaPlayers::letter(*this, p, gametype, no);
}

void c_enermy::f_player_energy(int en) { f_player_energy2(0.1f * en); }

void c_enermy::f_player_energy2(float loss) { NinjaPlayers::energy(*this, p, gametype, -loss); }

void c_enermy::f_score(int n) { NinjaPlayers::score(*this, p, gametype, n); }

void c_enermy::f_energy(int power, SceneObject* dagger) {
  // An enemy already beaten takes no further hits: its score, penalty or bomb come once.
  if (beaten_ || gone_) return;
  SceneObject* l = look();
  if (l->material) l->material->color = {kFlash, 1, 1, l->material->color.a};
  energy -= power;
  Label::set(tm_energy, std::to_string(energy < 0 ? 0 : energy));
  c_dagger* d = dagger ? dagger->get<c_dagger>() : nullptr;
  // At exactly 0 the body turns solid and the dagger is left alone; in the other cases a dagger
  // numbered below 5 is used up here.
  if (energy == 0) {
    if (object().collider) object().collider->trigger = false;
  } else if (d && d->no < c_dagger::bomb_type) {
    engine().destroy(dagger);
  }
  if (energy > 0) return;
  beaten_ = true;
  f_score(score);
  showtime = beaten_frames;
  if (type == duck) {
    bool big = no == 15;
    play_scene_sound(*this, big ? "as_duck1" : "as_duck0");
    f_player_energy(big ? 2 : 1);
  }
  play_scene_sound(*this, "as_target0");
  if (type == bomb) f_boom();
}

void c_enermy::f_seperate_dagger() {
  play_scene_sound(*this, "as_slam");
  Vec3 at = object().world_position();
  SceneObject* pattern = engine().instantiate("prefab/ninja/enermy/g_enermy_fire" + std::to_string(no), at, {0, 0, 0});
  // The points must be numbered from 0 without a gap, since the first missing one ends the loop.
  for (int i = 0; pattern; ++i) {
    SceneObject* point = pattern->find("g_fire_" + std::to_string(i));
    if (!point) break;
    NinjaPlayers::particle(*this, "p_exp05", point->world_position(), 0.2f);
    SceneObject* piece = engine().instantiate(kPiece, point->world_position(), point->world_euler());
    if (!piece) continue;
    piece->scale *= 0.8f;
    if (c_enermy* e = piece->get<c_enermy>()) {
      e->no = kBurstPiece;
      e->gametype = gametype;
    }
    piece->add_force({0, 0, -kBurstPush});
  }
  if (pattern) engine().destroy(pattern);
  f_destroy();
}

void c_enermy::f_boom() {
  if (gone_) return;
  play_scene_sound(*this, "as_exp0");
  Vec3 at = object().world_position();
  NinjaPlayers::particle(*this, "p_exp05", at, 0.6f);
  NinjaPlayers::particle(*this, "p_exp02", at, 0.6f);
  // The loss grows as the bomb comes nearer: 0.2 at z = 170, 0.4 at z = 40, and nothing from 300
  // outwards.
  if (at.z < bomb_reach) f_player_energy2(0.1f * std::fabs(at.z - bomb_reach) / 65);
  f_destroy();
}

void c_enermy::f_destroy() {
  if (gone_) return;
  gone_ = true;
  // The number display is an object of its own, so it has to be removed here; tm_energy lies
  // inside it and is cleared with it.
  if (g_enermy_energy) engine().destroy(g_enermy_energy);
  g_enermy_energy = tm_energy = nullptr;
  engine().destroy(&object());
}

}  // namespace pv
