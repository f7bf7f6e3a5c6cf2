/*
 * Runs an object of a player's world as either a solid block or a pickup; in_type_item decides
 * which, -1 meaning a block. f_set or f_set_item fills the object in, then update removes it past
 * the left edge, grows a column and pulls a pickup towards its target. Touches arrive through
 * on_trigger, and both a crash and a collection end in f_destroy, which pays the controller of
 * player p. The broken_ flag keeps that payment to a single time.
 */
#include "games/duck/c_game_duck_block.h"

#include <algorithm>
#include <cmath>

#include "games/duck/c_game_duck.h"
#include "games/duck/c_game_duck_duck.h"
#include "games/duck/c_game_duck_itemcoll.h"
#include "games/duck/c_game_duck_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Saturate.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

constexpr float kLeftEdge[2] = {-600, 4500};  // a block further left has left its player's view
constexpr int kCrashShakePower = 4;
constexpr int kCrashShakeFrames = 50;
// A tenth of a full bar, as much as 100 frames of resting on the ground.
constexpr float kCrashLoss = -0.1f;

}  // namespace

c_game_duck_block::c_game_duck_block() {
  field("in_type", in_type);
  field("in_type_item", in_type_item);
  field("in_idx", in_idx);
  field("fl_energy", fl_energy);
  field("in_add_step", in_add_step);
  field("in_add_step_max", in_add_step_max);
  field("in_add_n", in_add_n);
  field("g_t", g_t);
  field("p", p);
  field("in_score", in_score);
}

std::string c_game_duck_block::item_texture(int kind) {
  static const char* const kItems[] = {"texture/duck/item/s_item0",  "texture/duck/item/s_item1",
                                       "texture/zezaduduvo/missilb5", "texture/ninja/item7",
                                       "texture/zezaduduvo/missilb7", "texture/duck/item/s_item5",
                                       "texture/duck/item/s_item6",  "texture/duck/item/s_item7"};
  if (kind >= 0 && kind <= 3) return "texture/duck/item/coin" + std::to_string(kind);
  if (kind >= 4 && kind <= 11) return kItems[kind - 4];
  // Letter kinds 12 to 16 use pictures b_86 to b_90: kind 14 gives 86 + 14 - 12 = 88.
  if (kind >= first_letter && kind < magnet) return "texture/sachunsung/card/b_" + std::to_string(86 + kind - first_letter);
  return "texture/duck/item/item_mag";
}

int c_game_duck_block::item_score(int kind) {
  static const int kCoins[] = {1, 3, 5, 10};
  if (kind >= 0 && kind <= 3) return kCoins[kind];
  return kind == 5 ? 3 : 2;
}

void c_game_duck_block::f_texture(const std::string& texture) {
  if (!object().material) object().material.emplace();
  object().material->texture = texture;
}

void c_game_duck_block::f_set(int kind, int row, int player) {
  in_type = kind;
  in_type_item = -1;
  in_idx = row;
  p = player;
  f_texture("texture/duck/block/block" + std::to_string(kind));
  // Energy and score part ways above kind 5: kind 4 starts with energy 4 and pays 4 points, while
  // kind 7 starts with 1 and pays 7.
  fl_energy = kind >= 1 && kind <= 5 ? static_cast<float>(kind) : 1.0f;
  object().name = "block" + std::to_string(kind);
}

void c_game_duck_block::f_set_item(int player) {
  in_type = -1;
  in_type_item = draw_item([this](int a, int b) { return engine().random_int(a, b); });
  in_score = item_score(in_type_item);
  p = player;
  f_texture(item_texture(in_type_item));
  // A pickup floats as a flat picture a little larger than a block, so a coin reads at about
  // 25 px on a phone's half.
  if (object().shape) object().shape->kind = ShapeKind::quad;
  object().scale = {pickup_scale, pickup_scale, pickup_scale};
  object().name = "dropitem" + std::to_string(in_type_item);
}

void c_game_duck_block::f_add(int count) {
  in_add_step_max = count;
  if (count > 1) {
    in_add_step = 1;
    in_add_n = grow_frames;
  }
}

void c_game_duck_block::f_suckstart(SceneObject* target) {
  if (g_t || !target) return;
  g_t = target;
  Vec3 at = object().world_position();
  // The world position is taken before the parent changes and put back after it, so the pickup
  // doesn't jump as it leaves the scrolling world.
  object().set_parent(&screen().root());
  object().set_world_position(at);
}

c_game_duck* c_game_duck_block::owner() const {
  SceneObject* g = find("g_" + std::to_string(p));
  return g ? g->get<c_game_duck>() : nullptr;
}

void c_game_duck_block::update() {
  // A block that scrolls out doesn't go through f_destroy, so it pays nothing.
  if (object().world_position().x < kLeftEdge[p == 1 ? 1 : 0]) {
    engine().destroy(&object());
    return;
  }
  f_grow();
  f_attract();
}

void c_game_duck_block::f_grow() {
  // Zero means idle; otherwise only the frame that brings the count to 0 goes on. After f_add(3) a
  // pair appears 50 units away at frame 30 and another 100 away at frame 60, five blocks in all.
  if (in_add_n <= 0 || --in_add_n > 0) return;
  SceneObject* world = object().parent();
  for (float side : {1.0f, -1.0f}) {
    Vec3 at = object().world_position() + Vec3{0, side * row_height * static_cast<float>(in_add_step), 0};
    SceneObject* copy = engine().clone(object(), at, object().world_euler(), world);
    if (!copy) continue;
    copy->set_world_position(at);
    // The copies are plain blocks, or every column would grow without end.
    if (auto* b = copy->get<c_game_duck_block>()) {
      b->in_add_step_max = 0;
      b->in_add_n = 0;
    }
  }
  count_up(in_add_step);
  if (in_add_step < in_add_step_max) in_add_n = grow_frames;
}

void c_game_duck_block::f_attract() {
  if (!g_t) return;
  // When the target is gone the pickup stops where it is, and clearing g_t lets f_suckstart accept
  // a new one.
  if (g_t->removed()) {
    g_t = nullptr;
    return;
  }
  Vec3 at = object().world_position(), to = g_t->world_position();
  auto step = [](float from, float goal) {
    float d = goal - from;
    // The axes move separately and never overshoot: a goal 20 across and 3 up gives a step of 6
    // and 3, then 6 and 0.
    return from + std::clamp(d, -suck_speed, suck_speed);
  };
  object().set_world_position({step(at.x, to.x), step(at.y, to.y), at.z});
}

void c_game_duck_block::on_trigger(SceneObject& other) {
  if (broken_) return;
  if (pickup()) {
    // The collector only starts the flight towards its parent; the pickup is collected when
    // something with "duck" in its name touches it.
    if (other.get<c_game_duck_itemcoll>()) {
      f_suckstart(other.parent());
      return;
    }
    if (other.name.find("duck") != std::string::npos) f_destroy();
    return;
  }
  if (other.name.find("duck") != std::string::npos) f_crash(other);
}

void c_game_duck_block::f_crash(SceneObject& duck) {
  // The touching object may sit below the duck body, so the search climbs to the nearest parent
  // that has the duck's behaviour.
  for (SceneObject* o = &duck; o; o = o->parent()) {
    auto* d = o->get<c_game_duck_duck>();
    if (!d) continue;
    if (d->cm) d->cm->f_shake(kCrashShakePower, kCrashShakeFrames);
    if (d->cd) d->cd->f_energy(kCrashLoss);
    break;
  }
  f_destroy();
}

void c_game_duck_block::f_destroy() {
  if (broken_) return;
  // Set before anything is paid, so that another touch or call while the object still exists
  // returns early.
  broken_ = true;
  c_game_duck* g = owner();
  Vec3 at = object().world_position();
  if (g) {
    if (pickup()) {
      g->f_score(in_score);
      // Kinds 4 to 11 become item indexes 0 to 7 and letters 12 to 16 become 0 to 4; coins give
      // their score alone.
      if (in_type_item >= 4 && in_type_item <= 11) g->f_item(in_type_item - 4);
      else if (in_type_item >= first_letter && in_type_item < magnet) g->f_gain_heart(in_type_item - first_letter);
      else if (in_type_item == magnet) g->f_item(c_game_duck::item_magnet);
      g->f_particle("p_circle_1time", at, 0.3f);
    } else {
      g->f_score(in_type);
      g->f_particle("p_rect_1time", at, 0.6f);
    }
  }
  engine().destroy(&object());
}

}  // namespace pv
