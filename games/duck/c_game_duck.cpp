/*
 * Runs one player's side of the game: presses become charged jumps and shots, the world scrolls
 * past the duck, and stage text becomes columns of blocks. setup_game finds the scene objects
 * first; update then drives everything once per frame. Two strings hold the state: phase follows
 * the press, and phase_back goes from "move" through "fadeout" and "fadein" back to "move" at each
 * stage change. Items mostly work as frame counters that restore a saved value when they run out.
 * The other player's object, cgd, is reached mainly in the co-operative mission, where both ducks
 * share one world.
 */
#include "games/duck/c_game_duck.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/duck/DuckStageGenerator.h"
#include "games/duck/c_dagger_duck.h"
#include "games/duck/c_game_duck_block.h"
#include "games/duck/c_game_duck_itemcoll.h"
#include "games/duck/c_game_duck_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerControls.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"
#include "kit/handoff/PlayMode.h"
#include "games/duck/GameName.h"

namespace pv {

namespace {

constexpr float kJumpForce = 1000;  // push per unit of charge
constexpr int kDashSpeed = 10;
constexpr float kDashBackSpeed = 5;
constexpr int kItemFrames = 400;
constexpr int kShieldFrames = 500;
constexpr int kContinueShield = 300;
constexpr int kRapidInterval = 5;
constexpr float kMagnetRadius = 200;
constexpr float kSmall = 0.5f;
constexpr Color kStageText{0.8f, 1, 0.9f, 1};
// Index 0 places this player's own duck, index 1 the partner's.
const Vec3 kContinueAt[2] = {{-200, 700, 0}, {0, 700, 0}};
const std::array<const char*, 8> kItemPictures = {"s_item0", "s_item1", "missilb5", "item7",
                                                  "missilb7", "s_item5", "s_item6", "s_item7"};

void paint(SceneObject* o, const Color& c) {
  if (o && o->widget) o->widget->color = c;
}

}  // namespace

c_game_duck::c_game_duck() : c_game_action(games::duck) {
  field("duckp", duckp);
  field("duck", duck);
  field("jumpbar", jumpbar);
  field("g_fire", g_fire);
  field("g_move", g_move);
  field("v_g_move_init_pos", v_g_move_init_pos);
  field("g_backs", g_backs);
  field("t_info", t_info);
  field("phase", phase);
  field("jump_power", jump_power);
  field("jump_power_n", jump_power_n);
  field("jump_power_max", jump_power_max);
  field("in_n", in_n);
  field("in_fire_interval", in_fire_interval);
  field("in_fire_interval_memory", in_fire_interval_memory);
  field("in_bullet_speed", in_bullet_speed);
  field("fl_bullet_power", fl_bullet_power);
  field("fl_bullet_power_memory", fl_bullet_power_memory);
  field("in_run_speed", in_run_speed);
  field("in_run_speed_memory", in_run_speed_memory);
  field("in_run_value", in_run_value);
  field("bo_speed_run", bo_speed_run);
  field("in_power_bullet", in_power_bullet);
  field("in_speed_run", in_speed_run);
  field("in_small", in_small);
  field("in_itemcoll_size", in_itemcoll_size);
  field("fl_init_itemcoll", fl_init_itemcoll);
  field("in_stage", in_stage);
  field("st_stage_data", st_stage_data);
  field("in_stage_max", in_stage_max);
  field("in_stage_n", in_stage_n);
  field("phase_back", phase_back);
  field("random_idx", random_idx);
  field("in_move_x", in_move_x);
}

// --- start-up -------------------------------------------------------------------------------

bool c_game_duck::setup_game() {
  // The single mission has one duck, so the second player's object stops here and looks up
  // nothing.
  if (p == 1 && gametype == modes::single_mission) {
    playing = false;
    return false;
  }
  std::string n = std::to_string(p);
  duckp = find("duck_" + n);
  if (!duckp) {
    log_line("duck: \"duck_" + n + "\" is missing; player " + n + " cannot play");
    playing = false;
    return false;
  }
  duck = duckp->find("duck0");
  jumpbar = duckp->find("jumpbar");
  if (jumpbar) jumpbar->scale = {0, 1, 1};
  g_fire = duckp->find("fire");
  // Outside the match both ducks fly in player 1's world.
  g_move = p == 0 || gametype == modes::versus ? find("g_move" + n) : nullptr;
  if (g_move) {
    v_g_move_init_pos = g_move->position;
    // The scroll position is kept as a whole number beside the object's float x, because f_scroll
    // tests it with % to find the column marks.
    in_move_x = static_cast<int>(std::lround(g_move->position.x));
  }
  g_backs.clear();
  // A player without a world of its own collects no background planes. f_back_fade and
  // f_back_speed both accept the empty list.
  if (SceneObject* back = g_move ? find("back" + n) : nullptr)
    for (const char* plane : {"back_0", "back_1"})
      if (SceneObject* o = back->find(plane)) g_backs.push_back(o);
  edge_.find(object());
  f_loadstage(1);
  cgd = dynamic_cast<c_game_duck*>(partner());
  // Noted before the magnet can widen the collector, so f_duck_timers and f_next_stage can put
  // this radius back.
  if (c_game_duck_itemcoll* c = collector()) fl_init_itemcoll = c->radius();
  t_info = object().find("t_text");
  f_show_stage(t_info);
  return true;
}

c_game_duck_itemcoll* c_game_duck::collector() const {
  SceneObject* o = duckp ? duckp->find("itemcoll0") : nullptr;
  return o ? o->get<c_game_duck_itemcoll>() : nullptr;
}

// --- per frame ------------------------------------------------------------------------------

void c_game_duck::update() {
  // Scrolling and stage changes stand outside the playing test: the world goes on while the duck
  // object exists, even after this player is out. In the co-operative mission the partner may
  // still be flying in it.
  if (playing) {
    if (input_open()) {
      f_input();
      f_keys();
    }
    f_frame_timers();
    f_duck_timers();
    f_frame_energy();
    f_charge();
    f_autofire();
  }
  if (duckp && !duckp->removed()) {
    f_scroll();
    f_stage_change();
  }
  f_frame_end();
  f_stage_text();
}

bool c_game_duck::on_widget(float x, float y) { return engine().widgets().widget_at(x, y) != nullptr; }

void c_game_duck::f_input() {
  if (input().is_phone()) {
    for (const Touch& t : input().touches()) {
      if (t.phase == TouchPhase::began && on_my_half(t.y) && !on_widget(t.x, t.y)) f_touchbegan(t.y);
      // A lifted finger is passed on wherever it is, unlike a new touch. f_touchend decides
      // whether it jumps or drops the charge, so a press cannot stay open because the finger slid
      // away.
      if (t.phase == TouchPhase::ended) f_touchend(t.y);
    }
    return;
  }
  Vec3 m = input().mouse_position();
  if (input().mouse_down(0) && on_my_half(m.y) && !on_widget(m.x, m.y)) f_touchbegan(m.y);
  if (input().mouse_up(0)) f_touchend(m.y);
}

// On keys: the fire key held charges the jump and letting go jumps; the slot keys spend items.
void c_game_duck::f_keys() {
  PlayerControls keys = controls();
  if (keys.pressed(p, Control::fire)) f_touchbegan(0);
  // A key has no position on the screen, so this goes straight to f_jump and skips the test for
  // the player's half that f_touchend makes.
  if (keys.released(p, Control::fire) && phase == "touchbegan") f_jump();
  f_item_keys();
}

void c_game_duck::f_touchbegan(float /*y*/) {
  jump_power = 0;
  phase = "touchbegan";
}

void c_game_duck::f_touchend(float y) {
  // A release counts only after a press that f_touchbegan accepted, so letting go of a button on
  // the screen does not make the duck jump.
  if (phase != "touchbegan") return;
  if (!on_my_half(y)) {
    // Lifted over the other half: the charge is dropped.
    phase.clear();
    jump_power = 0;
    if (jumpbar) jumpbar->scale.x = 0;
    return;
  }
  f_jump();
}

void c_game_duck::f_jump() {
  phase = "touchend";
  if (duckp) duckp->add_force(duckp->up() * (jump_power * kJumpForce));
  jump_power = 0;
  if (jumpbar) jumpbar->scale.x = 0;
  f_play("jump");
  f_sound(p == 0 ? "as_duck0" : "as_duck1");
  f_fire(0);
}

void c_game_duck::f_charge() {
  if (phase != "touchbegan") return;
  // The charge stops at jump_power_max and holds there until release. The bar shows the share
  // reached, so half the maximum draws it at half width.
  jump_power = std::min(jump_power + jump_power_n, static_cast<float>(jump_power_max));
  if (jumpbar && jump_power_max > 0) jumpbar->scale.x = jump_power / static_cast<float>(jump_power_max);
}

void c_game_duck::f_autofire() {
  // The counter has to exceed the interval, so a shot comes every in_fire_interval + 1 frames:
  // with the rapid fire's 5, every sixth frame.
  if (++in_n > in_fire_interval) {
    in_n = 0;
    f_fire(0);
  }
}

void c_game_duck::f_fire(int type) {
  std::string path;
  if (type == c_dagger_duck::bomb) {
    if (SceneObject* source = find("as0"); source && source->sound) {
      source->sound->clip = "wav/s_fire_power2";
      engine().play_sound(*source);
    }
    path = "prefab/duck/dagger2";
  } else {
    f_sound("as_swing");
    path = in_power_bullet > 0 ? "prefab/duck/dagger1" : "prefab/duck/dagger0";
  }
  if (!g_fire) return;
  SceneObject* shot = engine().instantiate(path, g_fire->world_position(), {});
  if (!shot) return;
  if (auto* d = shot->get<c_dagger_duck>()) {
    d->p = p;
    d->type = type;
    // Multiplies the strength that came with the template, so the choice of dagger0, dagger1 or
    // dagger2 above and the player's own bullet power both count.
    d->fl_power *= fl_bullet_power;
  }
  shot->add_force(g_fire->forward() * static_cast<float>(in_bullet_speed));
}

// Each counter acts once, in the frame where it falls from 1 to 0, and then rests at 0. Using an
// item again sets its counter afresh, which puts the ending off. The rapid fire's in_auto is not
// counted here; on_auto_end restores its interval.
void c_game_duck::f_duck_timers() {
  if (in_power_bullet > 0 && --in_power_bullet == 0) fl_bullet_power = fl_bullet_power_memory;
  if (in_speed_run > 0 && --in_speed_run == 0) {
    in_run_speed = in_run_speed_memory;
    bo_speed_run = false;  // a dash that never reached a column mark ends as well
    f_back_speed(1);
  }
  if (in_small > 0 && --in_small == 0 && duckp) duckp->scale = {1, 1, 1};
  if (in_itemcoll_size > 0 && --in_itemcoll_size == 0)
    if (c_game_duck_itemcoll* c = collector()) c->set_radius(fl_init_itemcoll);
}

// --- scrolling, columns and stages ----------------------------------------------------------

void c_game_duck::f_scroll() {
  if (!g_move || g_move->removed()) return;
  in_move_x -= in_run_speed;
  g_move->position.x = static_cast<float>(in_move_x);
  // A column mark is a position that in_run_value divides exactly, and this also holds for
  // negative positions. A step that passes over a multiple misses the mark: with a value of 100,
  // steps of 10 from 0 land on -100, but from 5 they go from -95 to -105.
  if (in_run_value <= 0 || in_move_x % in_run_value != 0) return;
  // A dash asked for by f_item waits for a mark before the speed changes, so the larger steps
  // start from a multiple of in_run_value.
  if (bo_speed_run) {
    in_run_speed = kDashSpeed;
    bo_speed_run = false;
    f_back_speed(kDashBackSpeed);
  }
  if (phase_back == "move") {
    f_column();
    f_createitem();
  }
}

void c_game_duck::f_loadstage(int stage) {
  std::string text;
  if (!engine().load_text("prefab/duck/stage/stage" + std::to_string(stage), text))
    text = DuckStageGenerator::text(stage, [this](int a, int b) { return engine().random_int(a, b); });
  st_stage_data = DuckStage::lines(text);
  in_stage_max = static_cast<int>(st_stage_data.size());
  in_stage_n = 0;
  random_idx = "0";
}

void c_game_duck::f_column() {
  int next = in_stage_n + 1;
  if (next >= in_stage_max) {
    phase_back = "fadeout";
    log_line("stage_end");
    return;
  }
  in_stage_n = next;
  const std::string& line = st_stage_data[next];
  if (line.size() > 1 && line[0] == 'R') random_idx = line.substr(1, 1);
  auto draw = [this](int a, int b) { return engine().random_int(a, b); };
  for (const DuckBlockSpec& block : DuckStage::column(line, DuckStage::height(st_stage_data), draw))
    if (SceneObject* o = f_makeblock(block.row, block.kind))
      if (auto* grows = o->get<c_game_duck_block>()) grows->f_add(block.grow);
}

SceneObject* c_game_duck::f_makeblock(int row, int kind) {
  Vec3 at{spawn_x + spawn_offset(), row * c_game_duck_block::row_height, 0};
  SceneObject* o = engine().instantiate(c_game_duck_block::template_path, at, {}, g_move);
  if (auto* b = o ? o->get<c_game_duck_block>() : nullptr) b->f_set(kind, row, p);
  return o;
}

void c_game_duck::f_createitem() {
  for (int row = 0; row < rows; ++row) {
    // One draw in ten succeeds, separately for each row, so a mark can bring several pickups or
    // none.
    if (engine().random_int(0, 9) != 0) continue;
    Vec3 at{spawn_x + spawn_offset(), row * c_game_duck_block::row_height, 0};
    SceneObject* o = engine().instantiate(c_game_duck_block::template_path, at, {}, g_move);
    if (auto* b = o ? o->get<c_game_duck_block>() : nullptr) b->f_set_item(p);
  }
}

bool c_game_duck::f_back_fade(int direction) {
  // Missing planes count as a finished fade. Otherwise f_stage_change would wait for ever and no
  // further stage would start.
  if (g_backs.size() < 2) return true;
  float d = static_cast<float>(direction) * back_fade_step;
  auto settle = [](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Repeated float steps can stop a hair short of the end. Snapping to exactly 0 or 1 makes the
    // tests at the bottom succeed on that step and not one frame later.
    if (v < 1e-4f) return 0.0f;
    return v > 1 - 1e-4f ? 1.0f : v;
  };
  // The rear plane fades through its colour, to black, and the front plane through its alpha. Only
  // the front one decides when the fade is over.
  if (Material* m = g_backs[0]->material ? &*g_backs[0]->material : nullptr) {
    m->color.r = settle(m->color.r + d);
    m->color.g = settle(m->color.g + d);
    m->color.b = settle(m->color.b + d);
  }
  Material* front = g_backs[1]->material ? &*g_backs[1]->material : nullptr;
  if (!front) return true;
  front->color.a = settle(front->color.a + d);
  return direction < 0 ? front->color.a <= 0 : front->color.a >= 1;
}

void c_game_duck::f_back_speed(float v) {
  for (SceneObject* plane : g_backs)
    if (plane->animator) plane->animator->speed = v;
}

void c_game_duck::f_stage_change() {
  // The fade takes one step per frame, and only in its own phase. f_next_stage runs once, because
  // it changes phase_back to "fadein" itself.
  if (phase_back == "fadeout" && f_back_fade(-1)) f_next_stage();
  else if (phase_back == "fadein" && f_back_fade(+1)) phase_back = "move";
}

void c_game_duck::f_next_stage() {
  ++in_stage;
  f_loadstage(in_stage);
  if (!g_backs.empty() && g_backs[0]->material) {
    // Stages 2 to 5 use the sky of their own number; from stage 6 on one of skies 1 to 5 is drawn
    // at random.
    int look = in_stage >= 6 ? engine().random_int(1, 5) : in_stage;
    g_backs[0]->material->texture = "texture/duck/back/back0_" + std::to_string(look);
  }
  f_clear_world();
  // The dash is undone by hand, because f_duck_timers does nothing for a counter that is already
  // 0. Rapid fire and the magnet are ended below in the same way, while the power bullet, the
  // small duck and the shield run on into the new stage.
  in_speed_run = 0;
  bo_speed_run = false;
  in_run_speed = in_run_speed_memory;
  if (g_move) {
    g_move->position = v_g_move_init_pos;
    in_move_x = static_cast<int>(std::lround(v_g_move_init_pos.x));
  }
  f_back_speed(1);
  in_auto = 0;
  in_fire_interval = in_fire_interval_memory;
  in_itemcoll_size = 0;
  if (c_game_duck_itemcoll* c = collector()) c->set_radius(fl_init_itemcoll);
  phase_back = "fadein";
  f_show_stage(t_info);
  // Both ducks fly this world in the co-operative mission: the partner reads the stage too.
  if (gametype == modes::coop_mission && cgd) f_show_stage(cgd->t_info);
}

void c_game_duck::f_show_stage(SceneObject* text) const {
  Label::set(text, "STAGE " + std::to_string(in_stage));
  // Painting sets the alpha back to 1, and f_stage_text then lowers it a little each frame until
  // the text is gone.
  paint(text, kStageText);
}

// This player's pickups and whatever is left of its world go while the screen is dark: the
// world jumps back to its start, and what it still carried would come round again.
void c_game_duck::f_clear_world() {
  for (SceneObject* o : screen().objects()) {
    auto* b = o->get<c_game_duck_block>();
    if (!b || b->p != p) continue;
    // Pickups that no longer hang under g_move are recognised by their name instead. The test of p
    // above keeps the other player's blocks out of it.
    bool carried = g_move && o->parent() == g_move;
    if (carried || o->name.find("dropitem") != std::string::npos) engine().destroy(o);
  }
}

void c_game_duck::f_stage_text() {
  if (t_info && t_info->widget && t_info->widget->color.a > 0)
    t_info->widget->color.a = std::max(0.0f, t_info->widget->color.a - stage_text_fade);
}

// --- items ----------------------------------------------------------------------------------

int c_game_duck::item_of(const std::string& picture) const {
  size_t slash = picture.rfind('/');
  std::string name = slash == std::string::npos ? picture : picture.substr(slash + 1);
  // Only the part after the last slash is compared, so "icon/s_item5" gives 5. A name that is not
  // in the list gives 0, the same number as the first item.
  for (size_t i = 0; i < kItemPictures.size(); ++i)
    if (name == kItemPictures[i]) return static_cast<int>(i);
  return 0;
}

void c_game_duck::use_item(int item, int /*slot*/) { f_item(item); }

void c_game_duck::f_item(int index) {
  switch (index) {
    case 0: f_energy(0.3f); break;
    case 1: f_energy(1); break;
    case 2: f_shield(kShieldFrames, 0); break;
    case 3:
      // A second rapid fire keeps the interval saved by the first, so it still ends.
      if (in_auto <= 0) in_fire_interval_memory = in_fire_interval;
      in_fire_interval = kRapidInterval;
      in_auto = kItemFrames;
      break;
    case 4:
      // Only the counter starts here. The stronger shot comes from f_fire, which picks the dagger1
      // template while the counter is above 0.
      if (in_power_bullet <= 0) fl_bullet_power_memory = fl_bullet_power;
      in_power_bullet = kItemFrames;
      break;
    case 5:
      f_shield(kItemFrames, 1);
      // A second dash during the first must not save the dash speed as the normal one. Otherwise
      // the end of the dash would restore 10 and the world would stay fast.
      if (in_speed_run <= 0) in_run_speed_memory = in_run_speed;
      bo_speed_run = true;
      in_speed_run = kItemFrames;
      // The partner flies in the world that is about to speed up, so it gets the same protection.
      if (gametype == modes::coop_mission && cgd && cgd->playing) cgd->f_shield(kItemFrames, 1);
      break;
    case 6:
      if (duckp) duckp->scale = {kSmall, kSmall, kSmall};
      in_small = kItemFrames;
      break;
    case 7: f_fire(c_dagger_duck::bomb); break;
    case item_magnet:
      if (c_game_duck_itemcoll* c = collector()) c->set_radius(kMagnetRadius);
      in_itemcoll_size = kItemFrames;
      break;
    default: log_line("duck: no item " + std::to_string(index)); break;
  }
}

void c_game_duck::f_shield(int frames, int type) {
  // A shield object that is still there is kept, whatever its type, so a second call adds no
  // second picture. The new frame count replaces what was left and is not added to it.
  if ((!p_shield || p_shield->removed()) && duckp) {
    Vec3 at = duckp->world_position();
    p_shield = engine().instantiate(type == 1 ? "prefab/duck/fx_turbo" : "prefab/duck/fx_shield", at, {}, duckp);
    if (p_shield && type != 1) p_shield->scale = p_shield->scale * (0.8f * duckp->scale.x);
  }
  f_sound("as_shield");
  in_shield = frames;
}

// --- energy, score, letters -----------------------------------------------------------------

void c_game_duck::after_energy() { edge_.fade_edge(); }

void c_game_duck::on_auto_end() { in_fire_interval = in_fire_interval_memory; }

void c_game_duck::on_score() {
  // The partner's label shows this player's score; on_letter mirrors the collected letters in the
  // same way.
  if (gametype == modes::coop_mission && cgd) Label::set(cgd->t_score, std::to_string(score));
}

void c_game_duck::on_letter(int no, const Color& c) {
  if (gametype != modes::coop_mission || !cgd || no < 0 || no >= static_cast<int>(cgd->t_hearts.size())) return;
  paint(cgd->t_hearts[no], c);
}

SceneObject* c_game_duck::f_particle(const std::string& name, const Vec3& pos, float factor) {
  float s = factor * effect_scale;
  return c_game_action::f_particle(name, pos, {s, s, s});
}

void c_game_duck::play_effect(Effect e) {
  if (!duckp) return;
  Vec3 at = duckp->world_position();
  switch (e) {
    case Effect::energy_gain: f_particle("p_cross", at, 0.6f); break;
    case Effect::letter: f_particle("p_star_1time", at, 0.6f); break;
    case Effect::heart: f_particle("p_heart_1time", at, 0.5f); break;
  }
}

// --- end, continue ----------------------------------------------------------------------------

void c_game_duck::on_end() {
  // Clearing the phase makes a finger still held down harmless: its release finds no open press
  // and causes no jump.
  phase.clear();
  jump_power = 0;
  if (jumpbar) jumpbar->scale.x = 0;
  f_play("die");
  if (duckp) f_particle("p_feather" + std::to_string(p), duckp->world_position(), 1.5f);
  if (SceneObject* cam = find("Main Camera" + std::to_string(p)))
    if (auto* m = cam->get<c_game_duck_main>()) m->playing = false;
}

bool c_game_duck::ready_to_finish() const {
  // In the co-operative mission the game can finish only when the partner is out as well; in the
  // other modes this player's end is enough.
  return gametype != modes::coop_mission || !cgd || !cgd->playing;
}

void c_game_duck::f_play(const char* animation) {
  if (!duck || !duck->animator) return;
  duck->animator->animation = animation;
  // Starting from time 0 lets a jump during an earlier jump's animation show from its beginning.
  duck->animator->time = 0;
  duck->animator->playing = true;
}

void c_game_duck::f_place_duck(SceneObject* d, const Vec3& at) {
  if (!d) return;
  d->position = at;
  // Without this the duck would keep the speed of its fall and drop away from the place it was
  // just put.
  if (d->body) d->body->velocity = {};
}

void c_game_duck::on_continue() {
  f_shield(kContinueShield, 0);
  f_place_duck(duckp, kContinueAt[0]);
  f_play("idle");
  if (gametype == modes::coop_mission && cgd) {
    cgd->revive();
    f_place_duck(cgd->duckp, kContinueAt[1]);
    cgd->f_play("idle");
  }
  // on_end stopped only one player's camera, but in the co-operative mission both may have
  // stopped, so both are set going again.
  for (int n = 0; n < 2; ++n)
    if (SceneObject* cam = find("Main Camera" + std::to_string(n)))
      if (auto* m = cam->get<c_game_duck_main>()) m->playing = true;
}

}  // namespace pv
