/*
 * Puts one board record on screen through its scene object: position, name, picture and swap
 * effects go straight to that object. Each update first runs the inherited step and then refreshes
 * three object pointers, so these describe the record as it stands after the step. The constructor
 * publishes those pointers under the names of the record's links. For a picture, f_texture draws
 * the random back number and f_picture turns the record's state into a path.
 */
#include "games/jewel/c_game_jewel_card.h"

#include "games/jewel/JewelBoard.h"
#include "games/jewel/c_game_jewel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

c_game_jewel_card::c_game_jewel_card() {
  field("x", x);
  field("z", z);
  field("p", p);
  field("type", type);
  field("type_h", type_h);
  field("hidden", hidden);
  field("pos", pos);
  field("pos_left", pos_left);
  field("pos_right", pos_right);
  field("pos_up", pos_up);
  field("pos_down", pos_down);
  field("in_pos_target", in_pos_target);
  // The name "g_target" is bound to the object view that f_mirror refreshes, not to the record's
  // own pointer; "g_targetdum" and "cj" below work the same way.
  field("g_target", g_target_object);
  field("bo_return", bo_return);
  field("bo_orig", bo_orig);
  field("fl_movespeed", fl_movespeed);
  field("fl_dropspeed", fl_dropspeed);
  field("sv", sv);
  field("zmax", zmax);
  field("phase", phase);
  field("g_targetdum", g_targetdum_object);
  field("cj", cj_object);
}

void c_game_jewel_card::update() {
  f_step();
  f_mirror();
}

// A dynamic_cast of a null pointer gives null, so a view is cleared as soon as its link is gone.
// The anchor view is set only while the jewel falls and has a board; otherwise it is null.
void c_game_jewel_card::f_mirror() {
  auto* target = dynamic_cast<c_game_jewel_card*>(g_target);
  g_target_object = target ? &target->object() : nullptr;
  auto* board = cj ? dynamic_cast<c_game_jewel*>(&cj->host()) : nullptr;
  cj_object = board ? &board->object() : nullptr;
  g_targetdum_object = board && falling() ? board->f_anchor(g_targetdum.x, g_targetdum.z) : nullptr;
}

Vec3 c_game_jewel_card::position() const { return object().position; }

void c_game_jewel_card::set_position(const Vec3& v) { object().position = v; }

void c_game_jewel_card::set_name(const std::string& name) { object().name = name; }

// A letter type_h of 0 to 4 wins over hidden, and hidden wins over type: type_h 2 gives "b_88"
// even on a hidden jewel.
std::string c_game_jewel_card::f_picture(int back) const {
  if (type_h >= 0 && type_h <= 4) return "texture/sachunsung/card/b_" + std::to_string(heart_pictures + type_h);
  if (hidden) return "texture/sachunsung/card/b_" + std::to_string(back);
  return "texture/jewel/card/jewel_" + std::to_string(type);
}

void c_game_jewel_card::f_texture() {
  SceneObject& o = object();
  if (!o.material) o.material.emplace();
  bool back = hidden && type_h < 0;
  o.material->texture = f_picture(back ? engine().random_int(back_first, back_last) : back_first);
}

void c_game_jewel_card::f_show_swap(SwapLook look) {
  static constexpr Color kMoving{1, 0.95f, 0.6f, 1};
  static constexpr Color kRefused{1, 0.2f, 0.15f, 1};
  switch (look) {
    case SwapLook::moving: f_glow(&kMoving); break;
    case SwapLook::refused: f_glow(&kRefused); break;
    case SwapLook::stood:
      f_glow(nullptr);
      f_play("pop");
      break;
    case SwapLook::back:
      f_glow(nullptr);
      f_play("shake");
      break;
  }
}

// The glow "g_glow" under the jewel in colour c, or hidden for none.
void c_game_jewel_card::f_glow(const Color* c) {
  SceneObject* glow = object().find("g_glow");
  if (!glow) return;
  glow->set_active(c != nullptr);
  if (c && glow->material) glow->material->color = *c;
}

// A one-shot look of the jewel's animator, from its start; one already playing goes on.
void c_game_jewel_card::f_play(const char* animation) {
  auto& a = object().animator;
  // The name is compared too, so a different animation cuts off the one still playing.
  if (!a || (a->playing && a->animation == animation)) return;
  a->animation = animation;
  a->time = 0;
  a->playing = true;
}

}  // namespace pv
