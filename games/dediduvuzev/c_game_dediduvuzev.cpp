/*
 * Runs one player's side of an artillery duel; the two controllers, on "g_0" and "g_1", share
 * whose turn it is through the preference keys::turn. f_showturn counts the turn on both, but
 * opens it only for the controller whose p matches. Buttons, keys or the computer's phases then
 * lead to f_fire, which hands the missile to both cameras, and each camera calls f_showturn on its
 * own controller after the missile is gone. Damage drains frame by frame in update until an empty
 * life bar leads through f_gameover and a delay to f_result.
 */
#include "games/dediduvuzev/c_game_dediduvuzev.h"

#include <algorithm>
#include <cmath>

#include "games/common/PlayTime.h"
#include "games/dediduvuzev/ComputerAim.h"
#include "games/dediduvuzev/DediduvuzevReasons.h"
#include "games/dediduvuzev/DuelTemplates.h"
#include "games/dediduvuzev/MissileInfo.h"
#include "games/dediduvuzev/MissileKind.h"
#include "games/dediduvuzev/Wind.h"
#include "games/dediduvuzev/c_cam_dediduvuzev.h"
#include "games/dediduvuzev/c_missile.h"
#include "platform/engine/Engine.h"
#include "platform/engine/PlayerControls.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/Saturate.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/PlayMode.h"
#include "games/dediduvuzev/GameName.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr char kBackgroundStem[] = "prefab/dediduvuzev/background/g_tank_bg";
constexpr char kMuzzleFlash[] = "particle/p_fire0";
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMissionInk{1, 0.8f, 0.8f, 1};
// One point of damage is 0.01 of the life bar, so a blast of 40 points takes a full bar to 0.6.
constexpr float kLifePerPoint = 0.01f;
// At this step a full bar lasts 1000 frames, about 16.7 seconds at 60 frames a second.
constexpr float kTimerStep = 0.001f;
constexpr float kHandHeight = 150;
constexpr float kLaunchForce = 100000;
constexpr float kHeadStep = 0.5f;
constexpr int kDevDamage = 30;
// The life bar falls by 0.01 a point in floats; a hundred points must still empty it.
constexpr float kLifeEpsilon = 1e-4f;

void set_text(SceneObject* o, const std::string& s) {
  if (o && o->widget) o->widget->text = s;
}

// When an object has both a widget and a material, only the widget is coloured.
void set_colour(SceneObject* o, const Color& c) {
  if (!o) return;
  if (o->widget) o->widget->color = c;
  else if (o->material) o->material->color = c;
}

void set_alpha(SceneObject* o, float a) {
  if (o && o->material) o->material->color.a = a;
}

void fade(SceneObject* o, float step) {
  if (!o || !o->widget || o->widget->color.a <= 0) return;
  o->widget->color.a -= step;
}

void set_picture(SceneObject* o, const std::string& picture) {
  if (o && o->widget) o->widget->picture = picture;
}

}  // namespace

c_game_dediduvuzev::c_game_dediduvuzev() : c_game_base(games::dediduvuzev) {
  field("p", p);
  field("ai", ai);
  field("bo_turn", bo_turn);
  field("bo_ready", bo_ready);
  field("bo_fire", bo_fire);
  field("bo_power", bo_power);
  field("bo_power2", bo_power2);
  field("bo_right", bo_right);
  field("bo_left", bo_left);
  field("bo_headup", bo_headup);
  field("bo_headdown", bo_headdown);
  field("fl_power_add", fl_power_add);
  field("fl_wind", fl_wind);
  field("fl_range", fl_range);
  field("fl_camx", fl_camx);
  field("in_start", in_start);
  field("in_turn", in_turn);
  field("in_tankcine", in_tankcine);
  field("in_damage", in_damage);
  field("bo_sad", bo_sad);
  field("in_over", in_over);
  field("in_playtime", in_playtime);
  field("g_mis", g_mis);
  field("g_mis_r", g_mis_r);
  field("g_mis_current", g_mis_current);
  field("g_miss", g_miss);
  field("s_missiles", s_missiles);
  field("s_missile_r", s_missile_r);
  field("s_rect", s_rect);
  field("cheatcode", cheatcode);
  field("i_buy_ss", i_buy_ss);
  field("i_buy_fs", i_buy_fs);
  field("i_road", i_road);
  field("ai_phase", ai_phase);
  field("ai_bo_move", ai_bo_move);
  field("ai_in_move_range", ai_in_move_range);
  field("ai_in_move_direction", ai_in_move_direction);
  field("ai_fl_target_rot", ai_fl_target_rot);
  field("ai_fl_target_power", ai_fl_target_power);
  field("ai_fl_distance", ai_fl_distance);
  field("st_debug_key", st_debug_key);
  tank_.fields([this](const char* name, SceneObject*& o) { field(name, o); });
  for (auto [name, o] : {std::pair{"i_time", &i_time}, {"i_life", &i_life}, {"i_power", &i_power}, {"i_wind", &i_wind},
                         {"s_zoom", &s_zoom}, {"t_info", &t_info}, {"t_info_turn", &t_info_turn},
                         {"t_info_mis", &t_info_mis}, {"t_mission", &t_mission}, {"t_playtime", &t_playtime},
                         {"g_playtime", &g_playtime}, {"g_hand", &g_hand}, {"g_cam", &g_cam}})
    field(name, *o);

  handler("f_down_right", [this] { if (!ai && bo_ready) f_down(0); });
  handler("f_up_right", [this] { if (!ai && bo_ready) f_up(0); });
  handler("f_down_left", [this] { if (!ai && bo_ready) f_down(1); });
  handler("f_up_left", [this] { if (!ai && bo_ready) f_up(1); });
  handler("f_down_ru", [this] { if (!ai && bo_ready) f_down_head(0); });
  handler("f_up_ru", [this] { if (!ai && bo_ready) f_up_head(0); });
  handler("f_down_rd", [this] { if (!ai && bo_ready) f_down_head(1); });
  handler("f_up_rd", [this] { if (!ai && bo_ready) f_up_head(1); });
  // The press is not tested for bo_ready because f_down_power also serves a missile in flight,
  // when bo_ready is already false.
  handler("f_down_power", [this] { if (!ai) f_down_power(); });
  handler("f_up_power", [this] { if (!ai && bo_ready) f_power(false); });
  for (int k = 0; k < MissileSlots::count; ++k)
    handler("f_press_buy_" + std::to_string(k), [this, k] { f_sel_buy(k); });
  handler("f_press_road", [this] { f_press_road(); });
  // A value that is not a number counts as 0.5, the middle of the zoom, which puts the camera at
  // fl_camx.
  handler_arg("f_change_zoom", [this](const nlohmann::json& v) { f_change_zoom(v.is_number() ? v.get<float>() : 0.5f); });
}

// --- start-up -------------------------------------------------------------------------------

bool c_game_dediduvuzev::setup() {
  p = Players::contains_one(object().name);
  korean_ = keys().kor;
  if (!tank_.create(engine(), p)) return false;
  // Only controller 0 places the background and fills the mission and play-time texts, so a duel
  // gets them once.
  if (p == 0) {
    DuelTemplates::place_one_of(engine(), kBackgroundStem, {});
    t_mission = find("t_mission");
    g_playtime = find("g_playtime");
    t_playtime = find("g_playtime/t_playtime");
    if (keys().gametype == modes::single_mission) {
      set_text(t_mission, keys().mission);
      set_colour(t_mission, kMissionInk);
    }
    // Has to follow the mission text above, which it blanks during a rank attempt.
    if (keys().tryrank) set_text(t_mission, "");
    if (g_playtime) g_playtime->set_active(keys().tryrank);
  }

  if (SceneObject* r = find("range0")) fl_range = std::abs(r->world_position().z);
  g_mis_r = MissileKind::normal_template;
  g_mis = g_mis_r;
  eye_hit_ = "texture/dediduvuzev/tank0_eye_hit";
  eye_normal_ = "texture/dediduvuzev/tank0_eye_normal";
  eye_sad_ = "texture/dediduvuzev/tank0_eye_sad";

  SceneObject& me = object();
  i_road = me.find("i_road");
  i_time = me.find("i_time");
  i_life = me.find("i_life");
  i_power = me.find("i_power");
  i_wind = me.find("i_wind");
  s_zoom = me.find("s_zoom");
  t_info = me.find("t_info");
  t_info_turn = me.find("t_info_turn");
  t_info_mis = me.find("t_info_mis");
  i_buy_ss.assign(MissileSlots::count, nullptr);
  i_buy_fs.assign(MissileSlots::count, nullptr);
  for (int k = 0; k < MissileSlots::count; ++k) {
    i_buy_ss[k] = me.find("g_buy/i_buy_s_" + std::to_string(k));
    i_buy_fs[k] = me.find("g_buy/i_buy_f_" + std::to_string(k));
  }
  g_hand = find("hand" + std::to_string(p));
  g_cam = find("cam" + std::to_string(p));
  if (g_cam) fl_camx = g_cam->position.x;
  set_colour(t_info, {1, 1, 1, 0});
  set_colour(t_info_turn, {1, 1, 1, 0});

  // create leaves the tank at the origin, so it is moved to its spawn point here. The object
  // exists at this point because a failed create has already returned.
  if (SceneObject* spawn = find("spawn" + std::to_string(p))) tank_.object()->set_world_position(spawn->world_position());
  bar_.empty();
  show_bar(i_power, true, 0, {0, 0, 0.5f, 1});
  g_miss.resize(8);
  // Entries already filled through the g_miss field stay as they are; only empty ones get the
  // default template.
  for (int k = 0; k < 8; ++k)
    if (g_miss[k].empty()) g_miss[k] = MissileKind::template_of(k);
  slots_.loaded = s_missile_r;
  sync_slots();
  f_info_mis(MissileKind::normal, true);

  // Both controllers write 0, so player 0 opens the duel whichever is set up last.
  prefs().set_int(keys::turn, 0);

  if (keys().gametype == modes::single_mission && p == 1) {
    ai = true;
    hide_for_computer();
    // The gap between the tanks at the start, which target_power later receives beside the current
    // gap. It is measured only if tank0 is already in the scene.
    if (SceneObject* t0 = find("tank0")) ai_fl_distance = std::abs(t0->world_position().z - tank_.object()->world_position().z);
    // A mission that never wrote its missile kind means the normal missile, not kind 0.
    const std::string key = keys::single_bullet(games::dediduvuzev);
    int bullet = prefs().kind(key) == PrefKind::none ? MissileKind::normal : prefs().get_int(key);
    // The mission's missile replaces g_mis itself. f_fire does not reset g_mis for the computer,
    // so the kind also holds for its later shots, and sync_slots leaves the picture set here
    // alone.
    if (MissileKind::is_special(bullet)) {
      forced_kind_ = bullet;
      g_mis = g_miss[bullet];
      if (bullet < static_cast<int>(s_missiles.size())) set_picture(i_road, s_missiles[bullet]);
    }
  }
  f_start();
  return true;
}

void c_game_dediduvuzev::hide_for_computer() {
  // Works on the computer's own controller in three ways: the texts and images are turned or
  // shrunk but stay active, so code that writes to them keeps working, while the buttons are
  // switched off altogether.
  SceneObject& me = object();
  for (const char* n : {"t_info", "Text_life", "Text_road", "s_zoom", "Text_zoom", "i_zoom_frame", "t_info_mis", "i_road"})
    if (SceneObject* o = me.find(n)) o->rotation = {0, 0, 180};
  if (t_info_turn) t_info_turn->scale = {0, 0, 0};
  // Edge-on: the single player reads the wind on their own half (its frame and label too).
  for (const char* n : {"i_wind", "i_wind_frame", "Text_wind"})
    if (SceneObject* o = me.find(n)) o->rotation = {0, 90, 0};
  for (const char* n : {"g_buy", "i_right", "i_left", "i_ru", "i_rd", "i_fire"})
    if (SceneObject* o = me.find(n)) o->set_active(false);
}

// --- frame step -----------------------------------------------------------------------------

void c_game_dediduvuzev::update() {
  // After f_gameover the tank is gone but in_over is above 0, so the countdown below still runs.
  // Once it has reached 0, this line ends the update early and f_result is not called from here a
  // second time.
  if (!tank_.alive() && in_over == 0) return;  // set-up failed
  if (in_over > 0) {
    if (--in_over == 0) f_result();
    return;
  }
  step_dev_key();
  if (in_start > 0 && --in_start == 0) f_showturn();
  fade_texts();
  if (g_hand && g_hand->scale.x > 0) {
    Vec3 t = tank_.object()->world_position();
    g_hand->position = {g_hand->position.x, t.y + kHandHeight, t.z};
  }
  tank_.zero_roll();
  tank_.clamp(p, fl_range);
  step_timer();
  if (over()) return;
  step_damage();
  // step_damage may just have destroyed the tank through f_gameover, and step_ai below uses
  // tank_.object() without a null test.
  if (over()) return;
  // f_up and f_turn start this countdown, so the tank keeps rolling for a moment before it is
  // frozen; f_down cancels it by writing 0.
  if (in_tankcine > 0 && --in_tankcine == 0) f_stop_tank();
  if (ai) {
    step_ai();
  } else {
    step_keys();
    step_controls();
  }
  step_playtime();
}

void c_game_dediduvuzev::step_dev_key() {
  if (input().is_phone() || keys().tryrank || !Behaviour::dev_key(st_debug_key)) return;
  if (c_game_dediduvuzev* g1 = controller(1)) g1->in_damage = kDevDamage;
}

bool c_game_dediduvuzev::dev_keys_on() const { return dev_keys() && !keys().tryrank; }

void c_game_dediduvuzev::fade_texts() {
  fade(t_mission, 0.002f);
  fade(t_info, 0.01f);
  fade(t_info_turn, 0.01f);
  fade(t_info_mis, 0.005f);
}

void c_game_dediduvuzev::step_timer() {
  // The clock stands still while a shot is charging (bo_power) or has been fired (bo_fire), so a
  // turn cannot run out during either.
  if (!bo_turn || !i_time || bo_power || bo_fire) return;
  float v = bar_value(i_time, false);
  if (v <= 0) return;
  v -= kTimerStep;
  show_bar(i_time, false, v, {1, v, 0.5f, 1});
  show_turn_seconds(v);
  if (v > 0) return;
  // No missile was fired, so no camera will start the next turn. The turn is passed first and both
  // controllers are told afterwards, since f_showturn reads the new value of keys::turn.
  f_turn();
  for (int n = 0; n < 2; ++n)
    if (c_game_dediduvuzev* g = controller(n)) g->f_showturn();
}

void c_game_dediduvuzev::show_turn_seconds(float bar) {
  // The whole seconds the turn has left beside its bar, so a turn never passes unnoticed.
  SceneObject* t = object().find("t_turn_time");
  // Turns the bar back into frames and rounds the seconds up: 0.5 is 500 frames, which at 60
  // frames a second is 8.33 and shows 9. The lower limit of 1 avoids a division by zero.
  float frames = bar / kTimerStep;
  int seconds = static_cast<int>(std::ceil(frames / std::max(1, engine().frame_rate())));
  set_text(t, bo_turn && bar > 0 ? std::to_string(seconds) : "");
}

void c_game_dediduvuzev::step_damage() {
  if (in_damage <= 0) return;
  // A blast drains one point a frame, so 40 points take 40 frames, and the hit eye set by f_damage
  // stays until the last of them.
  --in_damage;
  float life = bar_value(i_life, false) - kLifePerPoint;
  show_bar(i_life, false, life, {1 - life, life, 0.5f, 1});
  // Falls due at 0.3 of the bar or less; the sad eye itself appears only when the current blast
  // has drained.
  if (life <= 0.3f + kLifeEpsilon) bo_sad = true;
  if (life <= kLifeEpsilon) {
    f_gameover();
    return;
  }
  if (in_damage == 0) set_eye(bo_sad ? eye_sad_ : eye_normal_);
}

// On keys the player's zone holds the buttons of their turn: left and right drive, up and down
// turn the barrel (as the screen shows them), the fire key held fills the power and letting go fires (pressed again in
// flight, the second power of a missile that has one), the slot keys load a missile.
void c_game_dediduvuzev::step_keys() {
  // Pairs a control with the member functions for press and release and with the direction number
  // they take, so that the loop below treats driving and barrel alike.
  struct Hold {
    Control control;
    void (c_game_dediduvuzev::*down)(int);
    void (c_game_dediduvuzev::*up)(int);
    int n;
  };
  static constexpr Hold kHolds[] = {{Control::right, &c_game_dediduvuzev::f_down, &c_game_dediduvuzev::f_up, 0},
                                    {Control::left, &c_game_dediduvuzev::f_down, &c_game_dediduvuzev::f_up, 1},
                                    {Control::up, &c_game_dediduvuzev::f_down_head, &c_game_dediduvuzev::f_up_head, 0},
                                    {Control::down, &c_game_dediduvuzev::f_down_head, &c_game_dediduvuzev::f_up_head, 1}};
  PlayerControls controls(input(), keys().gametype == modes::single_mission ? 1 : 2);
  for (const Hold& h : kHolds) {
    // Keys go by the screen: player 2's half is turned, so their right is their buttons' left.
    int n = p == 1 ? 1 - h.n : h.n;
    if (controls.pressed(p, h.control) && bo_ready) (this->*h.down)(n);
    else if (controls.released(p, h.control)) (this->*h.up)(n);  // let go even after the turn ended
  }
  // A press may start a charge or trigger the second power. The release fires only while a charge
  // is running, so letting go after a press in flight does not launch another missile.
  if (controls.pressed(p, Control::fire)) f_down_power();
  else if (controls.released(p, Control::fire) && bo_ready && bo_power) f_power(false);
  // The callback reports which slots are filled; a negative result means no slot was chosen in
  // this frame.
  int k = controls.item_slot(p, MissileSlots::count, [this](int slot) { return !slots_.empty(slot); });
  if (k >= 0) f_sel_buy(k);
}

void c_game_dediduvuzev::step_controls() {
  // Both buttons held at once push with equal and opposite forces, so they cancel out.
  if (bo_right) tank_.push(DuelTank::drive_force);
  if (bo_left) tank_.push(-DuelTank::drive_force);
  // Player 2's tank is turned round, so the same button raises its barrel with the opposite
  // sign (see docs/dediduvuzev.md).
  float up = p == 0 ? -kHeadStep : kHeadStep;
  if (bo_headup) f_rotate_head(up);
  if (bo_headdown) f_rotate_head(-up);
  if (bo_power) {
    // fl_power_add is the registered copy of the bar's step. It is loaded before the move and
    // stored after it, because move() flips the sign at either end. From empty, steps of 0.005
    // fill the bar in about 200 frames.
    bar_.step = fl_power_add;
    bar_.move();
    fl_power_add = bar_.step;
    show_bar(i_power, true, bar_.value, {1.5f * bar_.value, 0, 0.5f, 1});
  }
}

void c_game_dediduvuzev::step_playtime() {
  // Controller 0 alone keeps the play time, and f_result reads it from there. It stops counting
  // once the rival's tank is out, so the delay before the result is left out.
  if (p != 0 || !g_playtime || !g_playtime->active_in_hierarchy()) return;
  c_game_dediduvuzev* g1 = controller(1);
  if (g1 && g1->over()) return;
  in_playtime = static_cast<int>(engine().time_since_load() * 100);
  set_text(t_playtime, PlayTime::text(in_playtime));
}

// --- the computer ---------------------------------------------------------------------------

void c_game_dediduvuzev::step_ai() {
  // The computer's turn is a small state machine, one step a frame: 1 drives and picks the barrel
  // angle, 2 turns the barrel and picks the power, 3 charges the bar, 4 fires. Phase 0 idles until
  // f_showturn sets 1 again.
  if (!bo_turn || !bo_ready) return;
  switch (ai_phase) {
    case 1:
      if (ai_bo_move) {
        tank_.push(static_cast<float>(ai_in_move_direction) * DuelTank::drive_force);
        // f_showturn draws 50 to 99 for this counter, so the drive lasts that many frames. On the
        // last one the tank is frozen and the code goes straight on to aiming.
        if (--ai_in_move_range > 0) return;
        f_stop_tank();
        ai_bo_move = false;
      }
      // The angle depends on the tank's position and tilt, so it is worked out only after the
      // drive has ended.
      ai_fl_target_rot = ComputerAim::target_angle(tank_.object()->position.z, tank_.tilt());
      ai_phase = 2;
      return;
    case 2: {
      f_rotate_head(barrel() > ai_fl_target_rot ? -ComputerAim::turn_step : ComputerAim::turn_step);
      if (!ComputerAim::on_target(barrel(), ai_fl_target_rot, ComputerAim::angle_close)) return;
      float now = ai_fl_distance;
      // Measured anew because a tank may have moved since the start; without tank0 the starting
      // distance stands in.
      if (SceneObject* t0 = find("tank0")) now = std::abs(t0->world_position().z - tank_.object()->world_position().z);
      ai_fl_target_power = ComputerAim::target_power(ai_fl_target_power, fl_wind, now, ai_fl_distance,
                                                     engine().random_int(-10, 19));
      bar_.value = 0;
      show_bar(i_power, true, 0, {0, 0, 0.5f, 1});
      ai_phase = 3;
      return;
    }
    case 3: {
      // Besides marking the charge, this stops the turn clock in step_timer.
      bo_power = true;
      // The comparison uses the bar's value from before this frame's move, so the shot leaves with
      // the bar one step further on.
      float before = bar_.value;
      bar_.step = fl_power_add;
      bar_.move();
      fl_power_add = bar_.step;
      show_bar(i_power, true, bar_.value, {1.5f * bar_.value, 0, 0.5f, 1});
      if (ComputerAim::on_target(before, ai_fl_target_power, ComputerAim::power_close)) ai_phase = 4;
      return;
    }
    case 4:
      // The target power returns to its starting value before the next turn, so target_power does
      // not build on this turn's result.
      bo_fire = true;
      ai_fl_target_power = ComputerAim::start_power;
      f_fire();
      ai_phase = 0;
      return;
    default:
      return;
  }
}

// --- controls -------------------------------------------------------------------------------

// Dragging waits while any control is held: lifting one of two held buttons keeps it waiting.
void c_game_dediduvuzev::set_button() {
  if (c_cam_dediduvuzev* cam = camera()) cam->bo_button = bo_left || bo_right || bo_headup || bo_headdown || bo_power;
}

void c_game_dediduvuzev::f_down(int n) {
  // A kinematic tank does not answer to forces, so driving begins by making it a free body.
  // f_stop_tank reverses this.
  tank_.set_free(true);
  (n == 1 ? bo_left : bo_right) = true;
  set_button();
  in_tankcine = 0;
}

void c_game_dediduvuzev::f_up(int n) {
  (n == 1 ? bo_left : bo_right) = false;
  set_button();
  // The tank stays free for freeze_delay more frames, during which it can still roll or settle.
  in_tankcine = freeze_delay;
}

void c_game_dediduvuzev::f_down_head(int n) {
  (n == 1 ? bo_headdown : bo_headup) = true;
  set_button();
}

void c_game_dediduvuzev::f_up_head(int n) {
  (n == 1 ? bo_headdown : bo_headup) = false;
  set_button();
}

void c_game_dediduvuzev::f_power(bool down) {
  bo_power = down;
  set_button();
  if (down) {
    // Resets the direction as well as the value, so a new charge rises even if the last one ended
    // on its way down.
    bar_.empty();
    fl_power_add = bar_.step;
    show_bar(i_power, true, 0, {0, 0, 0.5f, 1});
  } else {
    f_fire();
  }
}

void c_game_dediduvuzev::f_down_power() {
  // One button has two jobs. While bo_ready holds, a press starts the charge; after the shot
  // bo_turn is still true, and a press triggers the missile's second power. bo_power2 limits that
  // to once a turn, until f_turn clears it.
  if (bo_ready) {
    f_power(true);
    return;
  }
  if (!bo_turn || bo_power2) return;
  bo_power2 = true;
  if (g_mis_current && !g_mis_current->removed())
    if (c_missile* m = g_mis_current->get<c_missile>()) m->f_power2();
}

void c_game_dediduvuzev::f_change_zoom(float value) {
  if (c_cam_dediduvuzev* cam = camera()) {
    // Ends a drag in progress, so the finger on the zoom control does not pan the view as well.
    cam->bo_pan = false;
    // Zooming moves the camera along x: 0 gives fl_camx + 400, 0.5 gives fl_camx and 1 gives
    // fl_camx - 400.
    cam->object().position.x = fl_camx + (value - 0.5f) * -800.0f;
  }
}

void c_game_dediduvuzev::f_rotate_head(float a) { tank_.rotate_head(p, a); }

void c_game_dediduvuzev::f_stop_tank() { tank_.freeze(p); }

// --- turns ----------------------------------------------------------------------------------

void c_game_dediduvuzev::f_showturn() {
  // Once a tank is out the game is over: no new turn, and no turn limit can undo the win.
  for (int n = 0; n < 2; ++n)
    if (c_game_dediduvuzev* g = controller(n); !g || g->over()) return;
  if (keys().gametype == modes::single_mission && p == 0 && !keys().tryrank) {
    // The limit is tested before the new turn is counted: with a limit of 10, the tenth turn is
    // still played and the mission ends when an eleventh would begin. in_turn counts the turns of
    // both sides, and a limit of 0 means none.
    int limit = prefs().get_int(keys::single_turn(games::dediduvuzev));
    if (limit > 0 && in_turn == limit) {
      f_result(&dediduvuzev_reasons::out_of_turns);
      return;
    }
  }
  count_up(in_turn);
  f_showinfo(t_info_turn, std::to_string(in_turn) + "Turn");
  // Everything down to the test of keys::turn runs on both controllers, which keeps their turn
  // counts equal, holds both tanks still and refills both clocks.
  tank_.set_free(false);
  set_alpha(g_hand, 0);
  show_bar(i_time, false, 1, {1, 1, 0.5f, 1});
  bo_power = false;
  bo_fire = false;
  // From here on only the controller whose turn it is continues, so the wind is drawn once a turn.
  if (prefs().get_int(keys::turn) != p) return;
  if (ai) {
    // The computer's drive in phase 1 needs a free body, and the tank was made kinematic just
    // above.
    if (ai_bo_move) tank_.set_free(true);
    f_showinfo(t_info, "A.I Turn");
    ai_phase = 1;
    ai_in_move_range = engine().random_int(50, 99);
    ai_in_move_direction = engine().random_int(0, 1) == 0 ? -1 : 1;
  } else {
    f_showinfo(t_info, "Your Turn");
  }
  bo_turn = true;
  bo_ready = true;
  set_alpha(g_hand, 1);
  show_turn_seconds(1);
  f_change_wind();
}

void c_game_dediduvuzev::f_turn() {
  // Flips 0 to 1 and 1 to 0 in the shared preference, so it must run exactly once for each change
  // of turn; a second call would hand the turn back.
  prefs().set_int(keys::turn, 1 - prefs().get_int(keys::turn));
  bo_turn = bo_ready = bo_power2 = false;
  show_turn_seconds(0);
  // The button handlers ignore a release once bo_ready is false, so held controls are let go here.
  // Otherwise they would still count as pressed in the player's next turn.
  bo_right = bo_left = bo_headup = bo_headdown = bo_power = false;
  set_button();
  in_tankcine = freeze_delay;
}

void c_game_dediduvuzev::f_turn_mis() { f_turn(); }

void c_game_dediduvuzev::f_change_wind() {
  int w = Wind::draw([this](int a, int b) { return engine().random_int(a, b); });
  // Both indicators show the same wind, but only this controller stores the speed, since it is the
  // one that fires. For w = -50 the indicators get -0.5 and the missile drifts -1.75 a frame.
  for (int n = 0; n < 2; ++n)
    if (c_game_dediduvuzev* g = controller(n); g && g->i_wind) g->i_wind->scale = {Wind::indicator(w), 1, 1};
  fl_wind = Wind::speed(w);
}

void c_game_dediduvuzev::f_fire() {
  SceneObject* muzzle = tank_.muzzle();
  if (!muzzle) return;
  // Read from the template path before g_mis is reset further down.
  int kind = MissileKind::from_path(g_mis);
  const char* sound = kind == MissileKind::normal         ? "as_fire0"
                      : kind == MissileKind::double_power ? "as_fire_power1"
                                                          : "as_fire_power2";
  if (SceneObject* as = find(sound)) engine().play_sound(*as);
  Vec3 at = muzzle->world_position();
  Vec3 rot = muzzle->world_euler();
  if (SceneObject* flash = engine().instantiate(kMuzzleFlash, at, rot)) flash->scale *= c_missile::effect_scale;
  g_mis_current = engine().instantiate(g_mis, at, rot);
  if (g_mis_current) {
    // Force and torque grow with the charge: a bar at 0.5 gives 50000 of each. strength() trims a
    // value that has just overshot an end.
    float v = bar_.strength();
    g_mis_current->add_force(g_mis_current->forward() * (v * kLaunchForce));
    g_mis_current->add_torque(g_mis_current->up() * (v * kLaunchForce));
    if (c_missile* m = g_mis_current->get<c_missile>()) {
      m->p = p;
      m->in_shooter = p;
      m->fl_wind = fl_wind;
    }
    // Both cameras must get the missile, the computer's included, because each one starts its own
    // controller's next turn after the missile is removed.
    for (int n = 0; n < 2; ++n)
      if (SceneObject* cam = find("cam" + std::to_string(n)))
        if (auto* c = cam->get<c_cam_dediduvuzev>()) {
          c->g_mis = g_mis_current;
          c->bo_mis_cam = true;
        }
  }
  if (!ai) {
    // The item is spent with this shot; one loaded while it flies is kept for the next.
    slots_.loaded = s_missile_r;
    g_mis = g_mis_r;
    sync_slots();
  }
  // bo_turn stays true so that the second power can still be triggered, while bo_fire keeps the
  // turn clock stopped.
  bo_ready = false;
  bo_fire = true;
}

// --- life and the end -----------------------------------------------------------------------

void c_game_dediduvuzev::f_damage(int d) {
  if (over() || d <= 0) return;  // a blast of 0 points leaves the eye as it is
  // Only stores the points; step_damage takes them off the bar, one a frame.
  in_damage = d;
  set_eye(eye_hit_);
}

void c_game_dediduvuzev::f_damage_from(int d, int shooter) {
  if (over()) return;
  // Kept for f_result, which needs the shooter when both tanks go out.
  last_shooter_ = shooter;
  f_damage(d);
}

void c_game_dediduvuzev::f_gameover() {
  // Keeps the explosion and the countdown from starting twice.
  if (over()) return;
  if (SceneObject* as = find("as_exp1")) engine().play_sound(*as);
  if (SceneObject* t = tank_.object()) {
    // The explosion takes the tank's position, so it is created before the tank is destroyed.
    engine().instantiate("prefab/dediduvuzev/tank0_exp", t->world_position(), {});
    engine().destroy(t);
  }
  tank_gone_ = true;
  // During this delay the rival's controller goes on draining its own damage, so a blast that hit
  // both tanks can still put the second one out before f_result decides.
  in_over = over_delay;
}

void c_game_dediduvuzev::f_result(const ResultReason* reason) {
  // Both tanks out by one blast: the player who fired it loses, whichever controller ends.
  int loser = p;
  c_game_dediduvuzev* rival = other();
  // If player 0's missile takes out both tanks, last_shooter_ is 0 and player 1 wins, even when
  // controller 1 gets here first. A finish by turn limit skips this, as no tank is out.
  if (over() && rival && rival->over() && last_shooter_ >= 0) loser = last_shooter_;
  c_game_dediduvuzev* first = controller(0);
  int playtime = first ? first->in_playtime : in_playtime;
  if (!reason) {
    // In a mission the computer is player 1, so its loss is reported as the enemy destroyed; other
    // knockouts use the common reason.
    bool computer_out = keys().gametype == modes::single_mission && loser == 1;
    reason = computer_out ? &dediduvuzev_reasons::enemy_destroyed : &dediduvuzev_reasons::tank_destroyed;
  }
  handoff().finish(1 - loser, in_turn, playtime, *reason);
}

// --- item slots -----------------------------------------------------------------------------

void c_game_dediduvuzev::f_start() {
  std::array<std::string, 8> pictures;
  for (int k = 0; k < 8; ++k)
    pictures[k] = k < static_cast<int>(s_missiles.size()) ? s_missiles[k] : "item/dediduvuzev/item" + std::to_string(k);
  // setup has already chosen the loaded picture, so it is put back after the slots are filled.
  std::string loaded = slots_.loaded;
  slots_.fill(ai ? "" : keys().items[p], pictures);
  slots_.loaded = loaded;
  sync_slots();
}

void c_game_dediduvuzev::f_sel_buy(int k) {
  // The controller's cheatcode is the registered field, so it is copied into the slots before the
  // press and back afterwards to keep the two the same.
  slots_.cheatcode = cheatcode;
  MissileSlots::Press press = slots_.press(k);
  cheatcode = slots_.cheatcode;
  if (press.code_entered && dev_keys_on())
    if (c_game_dediduvuzev* g1 = controller(1)) g1->in_damage = kDevDamage;
  // Clears the frames first, so that at most the slot just loaded stands out.
  f_reset_frame();
  if (!press.loaded) {
    sync_slots();
    return;
  }
  if (SceneObject* as = find("as_item_select")) engine().play_sound(*as);
  if (k < static_cast<int>(i_buy_fs.size())) set_colour(i_buy_fs[k], {1, 0.5f, 0, 1});
  load_kind(slots_.loaded_kind());
}

void c_game_dediduvuzev::f_press_road() {
  // With the normal missile loaded there is nothing to put back, and g_mis stays as it is.
  if (!slots_.unload()) return;
  load_kind(MissileKind::normal);
}

void c_game_dediduvuzev::load_kind(int kind) {
  // A kind without an entry in g_miss falls back to the normal missile instead of reading past the
  // end.
  g_mis = MissileKind::is_special(kind) && kind < static_cast<int>(g_miss.size()) ? g_miss[kind] : g_mis_r;
  sync_slots();
  f_info_mis(kind, true);
}

std::string c_game_dediduvuzev::f_info_mis(int kind, bool show) {
  std::string s = MissileInfo::text(kind, korean_);
  if (show) f_showinfo(t_info_mis, s);
  return s;
}

void c_game_dediduvuzev::f_reset_frame() {
  for (SceneObject* f : i_buy_fs) set_colour(f, {0, 0, 0, 1});
}

void c_game_dediduvuzev::sync_slots() {
  // The second bound covers a controller whose slot images have not been collected yet.
  for (int k = 0; k < MissileSlots::count && k < static_cast<int>(i_buy_ss.size()); ++k) set_picture(i_buy_ss[k], slots_.slots[k]);
  // A computer with a forced missile keeps the picture that setup gave it, since its slots know
  // nothing of that kind.
  if (!ai || forced_kind_ < 0) set_picture(i_road, slots_.loaded);
}

// --- helpers --------------------------------------------------------------------------------

c_game_dediduvuzev* c_game_dediduvuzev::controller(int n) const {
  SceneObject* g = find("g_" + std::to_string(n));
  // Null when the object or its behaviour is absent, so callers test the result before using it.
  return g ? g->get<c_game_dediduvuzev>() : nullptr;
}

c_game_dediduvuzev* c_game_dediduvuzev::other() const { return controller(1 - p); }

c_cam_dediduvuzev* c_game_dediduvuzev::camera() const { return g_cam ? g_cam->get<c_cam_dediduvuzev>() : nullptr; }

void c_game_dediduvuzev::show_bar(SceneObject* bar, bool y_axis, float v, const Color& c) {
  // A bar's scale is more than display: life and turn time have no other store and are read back
  // through bar_value, so code that rescales i_life or i_time changes the game itself.
  if (!bar) return;
  (y_axis ? bar->scale.y : bar->scale.x) = v;
  set_colour(bar, c);
}

float c_game_dediduvuzev::bar_value(SceneObject* bar, bool y_axis) const {
  // A missing bar reads as empty.
  if (!bar) return 0;
  return y_axis ? bar->scale.y : bar->scale.x;
}

void c_game_dediduvuzev::set_eye(const std::string& texture) {
  if (SceneObject* e = tank_.eye(); e && e->material) e->material->texture = texture;
}

void c_game_dediduvuzev::f_showinfo(SceneObject* t, const std::string& s) {
  // A missing text object falls back to t_info. Setting opaque white afterwards restarts the fade
  // that fade_texts applies each frame.
  SceneObject* w = t ? t : t_info;
  set_text(w, s);
  set_colour(w, kWhite);
}

}  // namespace pv
