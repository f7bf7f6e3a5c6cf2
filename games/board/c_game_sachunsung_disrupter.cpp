/*
 * A disrupter can end in two ways: hits through f_damage() wear its energy down to 0, or, for type
 * 2, the countdown in update() runs out and f_exp() takes time from the gauge of board p. Both
 * paths return early once the object is removed, so an ended disrupter makes no further sound and
 * burns no time.
 */
#include "games/board/c_game_sachunsung_disrupter.h"

#include <algorithm>

#include "games/board/BoardEffects.h"
#include "games/board/c_game_board.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr float kTimeBurnt = 0.25f;

}  // namespace

c_game_sachunsung_disrupter::c_game_sachunsung_disrupter() {
  field("type", type);
  field("energy", energy);
  field("timer", timer);
  field("p", p);
  field("nametogo", nametogo);
}

void c_game_sachunsung_disrupter::start() {
  f_sound("s_appear");
  nametogo = prefs().get_text(keys::nametogo);
  passed_.start(engine());
}

void c_game_sachunsung_disrupter::update() {
  long behind = passed_.take(engine());
  if (type != 2 || timer <= 0) return;
  // Frames passed over can bring the timer down to 1 at the lowest, so the decrement below still
  // lands exactly on 0. With timer 5 and 9 frames behind, 4 are subtracted and this frame sets it
  // off.
  timer -= static_cast<int>(std::min<long>(behind, timer - 1));
  if (--timer == 0) f_exp();
}

void c_game_sachunsung_disrupter::f_texture(int n) {
  if (!object().material) object().material.emplace();
  object().material->texture = "texture/sachunsung/disrupter/disrupter" + std::to_string(type) + "_" + std::to_string(n);
}

void c_game_sachunsung_disrupter::f_damage() {
  if (energy <= 0 || object().removed()) return;
  f_sound("s_energyup");
  --energy;
  // The picture changes on every second hit: from energy 12, the first hit keeps it and the second
  // loads the one ending in "_10".
  if (energy % 2 == 0) f_texture(energy);
  if (energy > 0) {
    f_particle("p_circle_1time", object().world_position(), 1);
    return;
  }
  f_particle("p_exp03", object().world_position(), 3);
  f_sound("s_fire_power2");
  engine().destroy(&object());
}

void c_game_sachunsung_disrupter::f_exp() {
  if (object().removed()) return;
  f_sound("s_exp5");
  // Only a board game's screen holds a board controller under "g_p".
  if (SceneObject* g = find("g_" + std::to_string(p)))
    if (auto* board = g->get<c_game_board>()) board->f_addtime(-kTimeBurnt);
  f_particle("p_exp02", object().world_position(), 2);
  f_particle("p_exp04", object().world_position(), 2);
  engine().destroy(&object());
}

void c_game_sachunsung_disrupter::f_particle(const std::string& pname, const Vec3& pos, float sc) {
  BoardEffects::particle(*this, pname, pos, sc);
}

void c_game_sachunsung_disrupter::f_sound(const std::string& ss) { BoardEffects::sound(*this, ss); }

}  // namespace pv
