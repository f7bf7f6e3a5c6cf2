/*
 * Runs the pulse of a selected card and the fade of a line piece, one fixed step per update.
 * start() must run first, since it settles from the object's name which branch update() takes;
 * f_ani() then switches the pulse.
 */
#include "games/sachunsung/c_game_sachunsung_card.h"

#include "games/sachunsung/CardKind.h"
#include "platform/engine/Engine.h"

namespace pv {

c_game_sachunsung_card::c_game_sachunsung_card() {
  field("x", x);
  field("z", z);
  field("p", p);
  field("type", type);
  field("pos", pos);
  field("ani", ani);
  field("scale", scale);
  field("line", line);
  field("hidden", hidden);
}

void c_game_sachunsung_card::start() { line = object().name.find("line") != std::string::npos; }

void c_game_sachunsung_card::update() {
  SceneObject& o = object();
  if (line) {
    if (!o.material) o.material.emplace();
    float a = o.material->color.a - fade_step;
    // Colour is rewritten on each update and alpha alone carries the progress: from 1, steps of
    // 0.015 end the piece on about the 67th.
    o.material->color = {1, 0.8f, 0.1f, a};
    if (a <= 0) engine().destroy(&o);
    return;
  }
  if (!ani) return;
  // The step is absolute but the top is relative, so scale 1 snaps back after about five updates,
  // scale 2 after about ten.
  float s = o.scale.x + pulse_step;
  if (s >= scale * pulse_top) s = scale;
  o.scale = {s, s, s};
}

void c_game_sachunsung_card::f_ani(bool b) {
  ani = b;
  if (!b) object().scale = {scale, scale, scale};
  // A selected card stands in a bright frame, its shadow thrown off the felt.
  if (SceneObject* glow = object().find("g_glow")) glow->set_active(b);
}

void c_game_sachunsung_card::f_texture() {
  int shown = hidden ? engine().random_int(card_kind::first_back, card_kind::last_back) : type;
  if (!object().material) object().material.emplace();
  object().material->texture = "texture/sachunsung/card/b_" + std::to_string(shown);
}

}  // namespace pv
