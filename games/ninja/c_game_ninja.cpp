#include "games/ninja/c_game_ninja.h"

#include "games/ninja/NinjaThrow.h"
#include "games/ninja/c_dagger.h"
#include "games/ninja/c_game_ninja_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerControls.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "kit/handoff/PlayMode.h"
#include "games/ninja/GameName.h"

namespace pv {

namespace {

constexpr char kDaggers[] = "prefab/ninja/dagger/dagger";
constexpr float kHandScale = 0.8f;
constexpr float kSpinUp = 400;     // torque per unit of strength about the shuriken's up axis
constexpr float kSpinRoll = 50;    // type 1 turns about its forward axis instead
// The effects' sizes, as factors of the templates (the throwing point is close to the camera).
constexpr float kShieldSize = 2.2f;
constexpr float kGainSize = 1.8f;
constexpr float kStarSize = 1.0f;
constexpr float kCoopX = 80;
constexpr float kSecondField = 2000;

// Items 0, 1, 2, 3 and 6 are the shurikens 1 to 5.
int dagger_of(int item) {
  switch (item) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 6: return 5;
    default: return -1;
  }
}

}  // namespace

c_game_ninja::c_game_ninja() : c_game_action(games::ninja) {
  field("bo_pan", bo_pan);
  field("v2_pan_ori", v2_pan_ori);
  field("g_fire", g_fire);
  field("fl_g_firey", fl_g_firey);
  field("in_dagger_type", in_dagger_type);
  field("g_fire_d", g_fire_d);
  field("g_buy_dagger", g_buy_dagger);
}

bool c_game_ninja::setup_game() {
  g_fire = find("g_fire" + std::to_string(p));
  if (!g_fire) {
    log_line("ninja: no throwing point g_fire" + std::to_string(p));
    return false;
  }
  if (gametype == modes::coop_mission) g_fire->position = {p == 0 ? -kCoopX : kCoopX, 10, 0};
  else if (gametype == modes::versus && p == 1) g_fire->position = {kSecondField, 10, 0};
  f_fire_d();
  return true;
}

// --- input and throwing ----------------------------------------------------------------

void c_game_ninja::f_input() {
  for (const Touch& t : input().touches()) {
    if (!on_my_half(t.y)) continue;
    Vec3 at{t.x, t.y, 0};
    if (t.phase == TouchPhase::began) f_pan_start(at);
    else if (t.phase == TouchPhase::ended) f_pan_end(at);
    // Rapid fire follows this player's own finger, never the other player's.
    last_touch_ = at;
    touch_seen_ = true;
  }
  if (input().is_phone()) return;
  Vec3 mouse = input().mouse_position();
  if (!on_my_half(mouse.y)) return;
  if (input().mouse_down(0)) f_pan_start(mouse);
  else if (input().mouse_up(0) && bo_pan) f_pan_end(mouse);
  else if (bo_pan && input().mouse_held(0)) f_panning(mouse);
}

// On keys: left and right aim, the fire key held charges the throw (the dagger in the hand
// grows with it) and letting go throws; with rapid fire a held key throws as a held finger.
void c_game_ninja::f_keys() {
  PlayerControls keys = controls();
  int way = keys.held(p, Control::right) - keys.held(p, Control::left);
  if (way) g_fire->rotation.y = key_aim_ = NinjaThrow::key_aim(key_aim_, way, p);
  if (keys.held(p, Control::fire)) {
    ++charge_frames_;
    if (in_auto > 0 && in_auto % auto_every == 0) {
      g_fire->rotation.y = key_aim_;
      f_throw(NinjaThrow::rapid_strength);
    }
  } else if (charge_frames_ > 0) {
    g_fire->rotation.y = key_aim_;
    if (in_auto <= 0) f_throw(NinjaThrow::key_strength(charge_frames_));
    charge_frames_ = 0;
  }
  if (g_fire_d) g_fire_d->scale = hand_scale_ * (1 + 0.5f * NinjaThrow::key_strength(charge_frames_) / NinjaThrow::key_most_strength);
  f_item_keys();
}

void c_game_ninja::f_pan_start(const Vec3& point) {
  g_fire->rotation = {0, 0, 0};
  fl_g_firey = g_fire->rotation.y;
  bo_pan = true;
  v2_pan_ori = point;
}

void c_game_ninja::f_cal_angle(const Vec3& from, const Vec3& to) {
  g_fire->rotation.y = NinjaThrow::aim(fl_g_firey, from, to, p);
}

bool c_game_ninja::f_fire(const Vec3& from, const Vec3& to) { return f_throw(NinjaThrow::strength(from, to, in_auto > 0)); }

bool c_game_ninja::f_throw(float strength) {
  if (!NinjaThrow::throws(strength)) return false;
  f_sound("as_swing");
  SceneObject* d =
      engine().instantiate(kDaggers + std::to_string(in_dagger_type), g_fire->world_position(), g_fire->world_euler());
  if (!d) return false;
  auto* dagger = static_cast<c_dagger*>(d->add_behaviour(Registry::get().make("c_dagger")));
  dagger->awake();
  dagger->p = p;
  d->add_force(g_fire->forward() * strength);
  d->add_torque(in_dagger_type == 1 ? d->forward() * (strength * kSpinRoll) : d->up() * (strength * kSpinUp));
  return true;
}

void c_game_ninja::f_pan_end(const Vec3& point) {
  f_cal_angle(v2_pan_ori, point);
  f_fire(v2_pan_ori, point);
  bo_pan = false;
}

void c_game_ninja::f_panning(const Vec3& point) {
  if (in_auto <= 0 || in_auto % auto_every != 0) return;
  f_cal_angle(v2_pan_ori, point);
  f_fire(v2_pan_ori, point);
}

void c_game_ninja::f_fire_d() {
  if (p == 1 && gametype == modes::single_mission) return;
  if (g_fire_d) engine().destroy(g_fire_d);
  g_fire_d = engine().instantiate(kDaggers + std::to_string(in_dagger_type), g_fire->world_position(),
                                  g_fire->world_euler(), g_fire);
  if (!g_fire_d) return;
  g_fire_d->scale *= kHandScale;
  hand_scale_ = g_fire_d->scale;
  // Only a look: it neither falls nor strikes.
  g_fire_d->collider.reset();
  g_fire_d->body.reset();
}

// --- the frame ---------------------------------------------------------------------------

void c_game_ninja::update() {
  touch_seen_ = false;
  if (playing) {
    if (!bo_item) {
      f_input();
      f_keys();
    }
    f_frame_timers();
    if (touch_seen_) f_panning(last_touch_);
    f_frame_energy();
  }
  f_frame_end();
}

// --- items -------------------------------------------------------------------------------

void c_game_ninja::use_item(int item, int slot) {
  if (int type = dagger_of(item); type > 0) {
    in_dagger_type = type;
    g_buy_dagger = slots().bar_object(slot);
    f_fire_d();
  } else if (item == 4) {
    f_energy(0.5f);
  } else if (item == 5) {
    f_shield();
  } else if (item == 7) {
    in_auto = auto_frames;
  }
}

void c_game_ninja::f_shield() {
  f_sound("as_shield");
  if (p_shield) engine().destroy(p_shield);
  p_shield = f_particle("p_twist", g_fire->world_position(), Vec3{1, 1, 1} * kShieldSize);
  // The shield's swirl lasts as long as the shield, so it turns round instead of fading once.
  if (p_shield) {
    for (const auto& b : p_shield->behaviours()) b->enabled = false;
    p_shield->add_behaviour(Registry::get().make("c_particle_loop"));
  }
  in_shield = shield_frames;
}

void c_game_ninja::on_bar_empty(int slot) {
  if (!g_buy_dagger || slots().bar_object(slot) != g_buy_dagger) return;
  in_dagger_type = 0;
  g_buy_dagger = nullptr;
  f_fire_d();
}

void c_game_ninja::play_effect(Effect e) {
  Vec3 at = g_fire ? g_fire->world_position() : Vec3{};
  switch (e) {
    case Effect::energy_gain: f_particle("p_cross", at, Vec3{1, 1, 1} * kGainSize); break;
    case Effect::letter: f_particle("p_star", at, Vec3{1, 1, 1} * kStarSize); break;
    case Effect::heart: f_particle("p_heart_1time", at, Vec3{1, 1, 1} * kStarSize); break;
  }
}

// --- end and continue ----------------------------------------------------------------------

bool c_game_ninja::offers_continue() const { return p == 0 && c_game_action::offers_continue(); }

// In the co-operative mission the pair's game ends with player 1's: player 2's controller waits
// for it, so the continue is offered and a won mission is paid to the pair.
bool c_game_ninja::ready_to_finish() const { return !(gametype == modes::coop_mission && p == 1); }

// The pair collects one set of letters; player 1's pays the heart.
bool c_game_ninja::pays_letter_heart() const { return !(gametype == modes::coop_mission && p == 1); }

void c_game_ninja::set_stage_playing(bool on) {
  SceneObject* cam = find("Main Camera" + std::to_string(p));
  if (c_game_ninja_main* main = cam ? cam->get<c_game_ninja_main>() : nullptr) main->playing = on;
}

void c_game_ninja::on_end() {
  bo_pan = false;
  set_stage_playing(false);
}

void c_game_ninja::on_continue() {
  if (gametype == modes::coop_mission)
    if (auto* mate = dynamic_cast<c_game_ninja*>(partner())) mate->revive();
  set_stage_playing(true);
}

}  // namespace pv
