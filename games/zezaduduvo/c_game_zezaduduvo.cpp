/*
 * Runs one tank frame by frame, a player's or a computer unit's, through the same driving, firing
 * and damage code. Setup creates or adopts the tank and its marker; from then on keys, on-screen
 * buttons or the unit's own decisions write in_move and bo_fire, and f_control turns them into
 * motion and shots. Lost energy and a fall off the floor both end in f_exp, which starts a
 * countdown that update finishes with f_gameover. Paralysis, laser, shield and explosion are
 * counters of frames, so they advance only through update. A controller without g_tank stays idle.
 */
#include "games/zezaduduvo/c_game_zezaduduvo.h"

#include <algorithm>
#include <cmath>

#include "games/zezaduduvo/AiSteering.h"
#include "platform/engine/PlayerControls.h"
#include "platform/engine/Players.h"
#include "games/zezaduduvo/TankRules.h"
#include "games/zezaduduvo/c_bullet.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Saturate.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/handoff/PlayMode.h"
#include "games/zezaduduvo/GameName.h"
#include "games/zezaduduvo/ZezaduduvoKeys.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

// Upper bound for the search for numbered tank templates in f_create_tank.
constexpr int kMaxTemplates = 20;
// This and the next two are lengths in calls of update, not in seconds.
constexpr int kParalysis = 200;
constexpr int kLaserFrames = 50;
constexpr int kExplosion = 300;
// Lower than the -200 of kResting, where an exploded tank is parked.
constexpr float kOutOfFloor = -250;

const Vec3 kResting{0, -200, 0};

// The moves 1 to 4 of the on-screen pad, and of a pad turned to the far side of the screen.
constexpr Control kPad[] = {Control::up, Control::down, Control::right, Control::left};
// The position in the array plus one is the move. Up for a turned pad stands at index 1, so it
// gives move 2, while on the plain pad it gives move 1.
constexpr Control kPadTurned[] = {Control::down, Control::up, Control::left, Control::right};

}  // namespace

c_game_zezaduduvo::c_game_zezaduduvo() : c_game_base(games::zezaduduvo) {
  field("p", p);
  field("gametype", gametype);
  field("g_tank", g_tank);
  field("g_mark", g_mark);
  field("g_energy", g_energy);
  field("in_move", in_move);
  field("bo_fire", bo_fire);
  field("in_bullet_n", in_bullet_n);
  field("in_gun_speed", in_gun_speed);
  field("fl_tank_speed", fl_tank_speed);
  field("fl_bullet_speed", fl_bullet_speed);
  field("fl_power", fl_power);
  field("g_bullets", g_bullets);
  field("t_fire", t_fire);
  field("p_fire", p_fire);
  field("in_electric", in_electric);
  field("in_lazer", in_lazer);
  field("in_shield", in_shield);
  field("p_electric", p_electric);
  field("p_lazer", p_lazer);
  field("p_shield", p_shield);
  field("g_exp", g_exp);
  field("in_gameover", in_gameover);
  field("bo_gameover", bo_gameover);
  field("i_buy_ss", i_buy_ss);
  field("s_missile0", s_missile0);
  field("s_missile1", s_missile1);
  field("s_missile2", s_missile2);
  field("s_missile3", s_missile3);
  field("s_missile4", s_missile4);
  field("s_missile5", s_missile5);
  field("s_missile6", s_missile6);
  field("s_missile7", s_missile7);
  field("s_missiles", s_missiles);
  field("t_player", t_player);
  field("i_rect", i_rect);
  field("v_ai_pos", v_ai_pos);
  field("in_ai_attlevel", in_ai_attlevel);
  field("in_ai_bullet", in_ai_bullet);
  handler("f_down_up", [this] { f_down(1); });
  handler("f_down_down", [this] { f_down(2); });
  handler("f_down_right", [this] { f_down(3); });
  handler("f_down_left", [this] { f_down(4); });
  handler("f_up", [this] { f_up(); });
  handler("f_down_fire", [this] { f_down_fire(); });
  handler("f_up_fire", [this] { f_up_fire(); });
  // n is captured by value, since the handler runs long after the loop variable is gone.
  for (int n = 0; n < slots; ++n) handler("f_press_buy_" + std::to_string(n), [this, n] { f_sel_buy(n); });
}

c_cam_zezaduduvo* c_game_zezaduduvo::cam() const {
  SceneObject* o = find("Main Camera");
  return o ? o->get<c_cam_zezaduduvo>() : nullptr;
}

// Decided by the tag and not by p, because setup needs the answer before p is set.
bool c_game_zezaduduvo::is_unit() const { return object().tag == "my_1"; }

// Only the controller of player 0 qualifies, and only once its tank exists; units and the other
// players do not.
bool c_game_zezaduduvo::pays_heart() const { return !is_unit() && p == 0 && g_tank; }

// The bar's x scale is the stored energy itself, not a copy of it, so resizing the bar changes the
// tank's health. Without a bar this reads 0.
float c_game_zezaduduvo::energy() const { return g_energy ? g_energy->scale.x : 0; }

// --- set-up ---------------------------------------------------------------------------------

bool c_game_zezaduduvo::setup() {
  // Read first, because f_setup_player chooses the number of tanks, the places and the marker from
  // it.
  gametype = keys().gametype;
  g_bullets.clear();
  // The index must equal the bullet type, as f_fire looks the template up by type, 0 to 4.
  for (int t = 0; t <= 4; ++t) g_bullets.push_back(bullet_path + std::to_string(t));
  if (is_unit())
    f_setup_unit();
  else
    f_setup_player();
  // Only now, since both branches above are what set g_tank.
  if (g_tank) t_fire = g_tank->find("fire");
  return true;
}

void c_game_zezaduduvo::f_setup_player() {
  // The search starts at 1 and falls back to 0, so "g_2" gives 2 and "g_0" gives 0.
  p = Players::first_of(object().name, 1, 9, 0);
  // Only the mode's own players drive a tank (mode 0 has player 1 alone).
  if (p >= c_cam_zezaduduvo::tanks_of(gametype)) return;
  f_create_tank();
  int mark = p;
  // In team mode players 1 and 2 share marker 1, and players 0 and 3 share marker 0. The same
  // pairs start on the same side in f_create_tank.
  if (gametype == modes::team) mark = p == 1 || p == 2 ? 1 : 0;
  g_mark = engine().instantiate(mark_path + std::to_string(mark), g_tank->position, {0, 0, 0});
  g_energy = g_mark ? g_mark->find("energy") : nullptr;
  if (g_energy && g_energy->material) g_energy->material->color = TankRules::energy_colour(energy());
  SceneObject* plate = g_mark ? g_mark->find("plate") : nullptr;
  if (plate && plate->material) f_paint(plate->material->color);
  // In the later modes i_buy_ss stays empty, and with it f_sel_buy rejects every slot.
  if (gametype <= modes::versus) f_showitem();
  // Players are counted from 1 on screen: p = 1 reads "2Player".
  std::string label = modes::is_mission(gametype) ? keys().mission : std::to_string(p + 1) + "Player";
  Label::set(t_player, label);
}

void c_game_zezaduduvo::f_create_tank() {
  // Templates must be numbered from 0 without a gap: with files 0, 1 and 3 the count stops at 2,
  // and template 3 is not drawn.
  int n = 0;
  while (n < kMaxTemplates && !engine().assets().file_path(tank_path + std::to_string(n) + ".json").empty()) ++n;
  bool four = gametype >= modes::team;
  // The first row is for modes below team, the second puts one tank in each corner. p is the
  // column, so it must stay below 4.
  const Vec3 places[2][4] = {{{0, 5, -800}, {0, 5, 800}, {0, 5, 800}, {0, 5, -800}},
                             {{-800, 5, -800}, {800, 5, 800}, {-800, 5, 800}, {800, 5, -800}}};
  Vec3 at = places[four ? 1 : 0][p];
  Vec3 facing{0, p == 1 || p == 2 ? 180.0f : 0.0f, 0};
  if (n > 0) g_tank = engine().instantiate(tank_path + std::to_string(engine().random_int(0, n - 1)), at, facing);
  if (!g_tank) {
    log_line("zezaduduvo: no tank template " + std::string(tank_path) + "0; a plain tank stands in");
    g_tank = f_placeholder_unit(engine(), "tank", at);
    g_tank->rotation = facing;
    g_tank->tag = "my_0";
  }
  // Pickups find the controller of the tank that touched them by the number in this name, so it
  // has to be p.
  g_tank->name = "tank" + std::to_string(p);
}

void c_game_zezaduduvo::f_paint(const Color& c) {
  // The tank and its controls wear the marker's colour, so each player finds their own.
  for (const char* part : {"hull", "turret"})
    if (SceneObject* o = g_tank->find(part); o && o->material) o->material->color = c;
  for (const char* button : {"b_up", "b_down", "b_left", "b_right", "b_fire"})
    if (SceneObject* o = object().find(button); o && o->widget) o->widget->color = c;
}

void c_game_zezaduduvo::f_showitem() {
  i_buy_ss.clear();
  SceneObject* bar = object().find("g_buy");
  // A missing slot is stored as null rather than skipped, which keeps the index equal to the slot
  // number.
  for (int k = 0; k < slots; ++k) i_buy_ss.push_back(bar ? bar->find("i_buy_s_" + std::to_string(k)) : nullptr);
  s_missiles = {s_missile0, s_missile1, s_missile2, s_missile3, s_missile4, s_missile5, s_missile6, s_missile7};
  // Player 0 has a list of its own; any higher player reads the second one.
  const std::string& items = keys().items[std::min(p, 1)];
  for (int k = 0; k < slots && k < static_cast<int>(items.size()); ++k) {
    // One character stands for one item: '5' gives 5. Anything outside '0' to '7' leaves its slot
    // as it was.
    int item = items[k] - '0';
    if (item < 0 || item > 7 || !i_buy_ss[k] || !i_buy_ss[k]->widget) continue;
    // The picture is also the slot's content: f_sel_buy reads the item number back from the
    // picture's name.
    i_buy_ss[k]->widget->picture = s_missiles[item];
  }
}

void c_game_zezaduduvo::f_setup_unit() {
  p = unit_p;
  // The unit is its own tank, so destroying this object later removes the tank too.
  g_tank = &object();
  g_mark = engine().instantiate(std::string(mark_path) + "_ai", g_tank->position, {0, 0, 0});
  g_energy = g_mark ? g_mark->find("energy") : nullptr;
  v_ai_pos = g_tank->position;
  // Units without "tank" in their name stop here and keep the values they already have; the
  // mission's settings below are for computer tanks.
  if (object().name.find("tank") == std::string::npos) return;
  PreferenceStore& pr = prefs();
  in_ai_attlevel = 1;
  // At least 1, the shortest interval between shots, in frames.
  in_gun_speed = std::max(1, pr.get_int(keys::zezaduduvo_single_gunspeed));
  fl_power = pr.get_float(keys::zezaduduvo_single_power);
  fl_bullet_speed = pr.get_float(keys::zezaduduvo_single_bullet_speed);
  fl_tank_speed = pr.get_float(keys::zezaduduvo_single_tankspeed);
  in_ai_bullet = pr.get_int(keys::single_bullet(games::zezaduduvo));
}

SceneObject* c_game_zezaduduvo::f_placeholder_unit(Engine& engine, const std::string& type, const Vec3& at) {
  bool ladybug = type == "ladybug";
  SceneObject* o = engine.create(ladybug ? "ladybug" : type == "tank" ? "tank" : "tank_ai");
  o->position = at;
  o->tag = type == "tank" ? "my_0" : "my_1";
  o->shape.emplace().kind = ShapeKind::box;
  o->shape->size = {60, 30, 70};
  o->material.emplace().color = ladybug ? Color{0.85f, 0.15f, 0.1f, 1} : Color{0.6f, 0.6f, 0.6f, 1};
  Collider& hull = o->collider.emplace();
  hull.kind = ColliderKind::box;
  hull.size = {60, 30, 70};
  hull.center = {0, 15, 0};
  RigidBody body;
  body.mass = 10;
  body.gravity_scale = 200;
  // Collisions must not turn the tank, since its heading is written by f_control.
  body.freeze_rotation = true;
  o->body = body;
  // Named "fire" because setup looks for the muzzle under that name. It sits ahead of and above
  // the hull box, so shots start outside it.
  SceneObject* fire = engine.create("fire", o);
  fire->position = {0, 34, 75};
  if (type != "tank") o->add_behaviour(std::make_unique<c_game_zezaduduvo>());
  return o;
}

// --- per frame ------------------------------------------------------------------------------

void c_game_zezaduduvo::update() {
  if (!g_tank) return;
  // The label fades by 0.004 a frame, from full opacity to nothing in about 250 frames.
  if (t_player && t_player->widget && t_player->widget->color.a > 0)
    t_player->widget->color = {0.8f, 1, 0.9f, std::max(0.0f, t_player->widget->color.a - 0.004f)};
  // From f_exp on, this countdown replaces keys, driving and effects; f_gameover runs when it
  // reaches 0.
  if (in_gameover > 0) {
    if (--in_gameover == 0) f_gameover();
  } else if (!bo_gameover) {
    // Before f_control, so that a press takes effect in the same frame.
    if (!is_unit()) f_keys();
    f_control();
    // Only the position follows the tank, at a fixed height, so the energy bar does not turn with
    // it.
    if (g_mark) g_mark->position = {g_tank->position.x, 10, g_tank->position.z};
    if (in_shield > 0) {
      --in_shield;
      if (p_shield) p_shield->position = {g_tank->position.x, 40, g_tank->position.z};
      if (in_shield == 0) engine().destroy(p_shield);
    }
    if (g_tank->position.y < kOutOfFloor) f_exp();
  }
  if (is_unit() && !bo_gameover) {
    // About once in 40 frames a unit picks a new direction. The range check comes last so that it
    // can overrule that choice before the next f_control drives by it.
    if (engine().random_int(0, 39) == 0) f_ai_directioin(-1);
    f_ai_stoptime();
    f_ai_checkrange();
  }
}

void c_game_zezaduduvo::f_keys() {
  // The player's keys (or pad) are the pad, the fire button and the item slots; the newest
  // direction drives, and letting it go falls back to one still held. Keys go by the screen
  // everyone looks at: the players whose pad is turned to the far side have it mirrored.
  const Control* pad = p % 2 == 1 ? kPadTurned : kPad;
  PlayerControls controls(input(), c_cam_zezaduduvo::tanks_of(gametype));
  Control pressed = controls.direction_pressed(p);
  // Nothing new was pressed and the driving key was let go: look for another one still held. If
  // several are, the last in pad order wins.
  if (pressed == Control::count && held_direction_ != Control::count && !controls.held(p, held_direction_))
    for (int m = 0; m < 4; ++m)
      if (controls.held(p, pad[m])) pressed = pad[m];
  if (pressed != Control::count) {
    held_direction_ = pressed;
    // The place in this player's pad plus one is the move, so the mirroring is done by the choice
    // of array alone.
    f_down(static_cast<int>(std::find(pad, pad + 4, pressed) - pad) + 1);
  } else if (held_direction_ != Control::count && !controls.held(p, held_direction_)) {
    // Cleared so that f_up runs once per release. Calling it every frame without a key would keep
    // resetting in_move.
    held_direction_ = Control::count;
    f_up();
  }
  if (controls.pressed(p, Control::fire)) f_down_fire();
  if (controls.released(p, Control::fire)) f_up_fire();
  // A slot counts as usable only while it shows a picture other than "rect", the mark of a used
  // one.
  int slot = controls.item_slot(p, static_cast<int>(i_buy_ss.size()), [this](int k) {
    return i_buy_ss[k] && i_buy_ss[k]->widget && !i_buy_ss[k]->widget->picture.empty() && i_buy_ss[k]->widget->picture != "rect";
  });
  if (slot >= 0) f_sel_buy(slot);
}

void c_game_zezaduduvo::f_control() {
  bool drive = false;
  // Paralysis comes before the laser, and either one blocks both driving and firing. While
  // paralysed, the laser's own countdown stands still.
  if (in_electric > 0) {
    if (--in_electric == 0)
      engine().destroy(p_electric);
    else if (p_electric)
      p_electric->position = g_tank->position;
  } else if (in_lazer > 0) {
    if (--in_lazer == 0) engine().destroy(p_lazer);
  } else {
    if (in_move >= 1 && in_move <= 4) {
      g_tank->rotation = {0, TankRules::heading(in_move, p), 0};
      drive = true;
    }
    if (bo_fire) {
      // Fires at count 0 and then counts, so a held trigger shoots at once and again every
      // in_gun_speed frames: with 50, at frames 0, 50 and 100.
      if (in_bullet_n == 0) is_unit() ? f_fire_ai() : f_fire(0);
      if (count_up(in_bullet_n) >= in_gun_speed) in_bullet_n = 0;
    }
  }
  if (!g_tank->body) {
    // Without a body the speed is applied directly as units per frame, and nothing stops the tank
    // at a block.
    if (drive) g_tank->position += g_tank->forward() * fl_tank_speed;
    return;
  }
  // Driven at its speed (units per frame) so that blocks and the barrier stop it; it keeps its
  // own fall, so it drops off an open edge.
  g_tank->drive(drive ? g_tank->forward() * (fl_tank_speed * static_cast<float>(engine().frame_rate())) : Vec3{});
}

void c_game_zezaduduvo::f_up() {
  in_move = 0;
  // Moves 1 to 4, as the buttons' down handlers give them.
  static constexpr const char* pad[] = {"b_up", "b_down", "b_right", "b_left"};
  // Asks the on-screen buttons for their present state. With up and left both pressed the later
  // one wins, giving move 4.
  for (int move = 1; move <= 4; ++move)
    if (SceneObject* b = object().find(pad[move - 1]); b && b->widget && b->widget->pressed) in_move = move;
}

void c_game_zezaduduvo::f_down_fire() {
  // Restarts the interval, so a fresh press shoots at the next free f_control instead of waiting
  // out the old count.
  in_bullet_n = 0;
  bo_fire = true;
}

// --- firing ---------------------------------------------------------------------------------

void c_game_zezaduduvo::f_fire(int type) {
  // Type is 0 for the normal shot, 1 to 3 for the special ones and 4 for the laser; other values
  // are ignored.
  if (!g_tank || type < 0 || type > 4) return;
  c_cam_zezaduduvo* m = cam();
  if (m) m->f_sound("as_fire0");
  // A tank without a "fire" child shoots from its own position and heading.
  SceneObject* muzzle = t_fire ? t_fire : g_tank;
  Vec3 at = muzzle->world_position();
  SceneObject* b = engine().instantiate(g_bullets.size() > static_cast<size_t>(type) ? g_bullets[type] : bullet_path + std::to_string(type),
                                        at, muzzle->world_euler());
  if (m) m->f_particle(at, p_fire);
  if (!b) return;
  // The laser has a fixed push, so bullet speed pickups do not change it.
  b->add_force(muzzle->forward() * (type == 4 ? laser_push : fl_bullet_speed));
  f_paint_bullet(*b, type);
  // The shot takes the shooter's number and power at this moment; a power pickup taken later does
  // not reach shots already in flight.
  if (auto* bullet = b->get<c_bullet>()) {
    bullet->p = p;
    bullet->type = type;
    bullet->fl_power = fl_power;
  }
}

void c_game_zezaduduvo::f_paint_bullet(SceneObject& b, int type) const {
  // A normal shot and every shot's trail wear the shooter's colour: who fired is seen at once.
  SceneObject* plate = g_mark ? g_mark->find("plate") : nullptr;
  if (!plate || !plate->material) return;
  Color c = plate->material->color;
  if (type == 0 && b.material) b.material->color = c;
  // The trail keeps its own alpha, so it stays as transparent as its template made it.
  if (SceneObject* trail = b.find("trail"); trail && trail->material) trail->material->color = {c.r, c.g, c.b, trail->material->color.a};
}

void c_game_zezaduduvo::f_lazer() {
  c_cam_zezaduduvo* m = cam();
  if (m) {
    m->f_sound("as_laser");
    m->f_shake(4, 35);
  }
  // For these 50 frames f_control neither drives nor fires, so the tank stands still behind its
  // beam.
  in_lazer = kLaserFrames;
  // A second laser during the first one must not leave the old beam behind, as p_lazer can hold
  // only one.
  engine().destroy(p_lazer);
  p_lazer = f_lasting("p_line1");
  if (p_lazer && t_fire) p_lazer->rotation = t_fire->world_euler();
  f_fire(4);
}

void c_game_zezaduduvo::f_fire_ai() {
  // The mission's choice of shots applies at attack level 1; at other levels 0 is passed instead.
  int shot = AiSteering::shot(in_ai_attlevel == 1 ? in_ai_bullet : 0, [this](int a, int b) { return engine().random_int(a, b); });
  // The laser goes through f_lazer, which adds the beam and the standstill; f_fire(4) alone would
  // only send the shot.
  if (shot == 4)
    f_lazer();
  else
    f_fire(shot);
}

void c_game_zezaduduvo::f_score(int g) {
  if (c_cam_zezaduduvo* m = cam()) m->f_score(g);
}

// --- effects on the tank --------------------------------------------------------------------

SceneObject* c_game_zezaduduvo::f_lasting(const std::string& effect) {
  c_cam_zezaduduvo* m = cam();
  SceneObject* e = m && g_tank ? m->f_particle(g_tank->position, effect) : nullptr;
  if (!e) return nullptr;
  // The shared effect is one burst; here it lasts as long as the state it shows.
  if (auto loop = Registry::get().make("c_particle_loop")) {
    // The effect's own behaviours are switched off before the loop is added; the other way round
    // the loop would be disabled as well.
    for (const auto& b : e->behaviours()) b->enabled = false;
    e->add_behaviour(std::move(loop));
  }
  return e;
}

// Positive power repairs, negative power damages. A tank without a bar, or one already exploding,
// ignores both.
void c_game_zezaduduvo::f_energy(float power) {
  if (!g_energy || exploding()) return;
  c_cam_zezaduduvo* m = cam();
  if (power > 0 && m) {
    m->f_particle(g_tank->position, "p_cross");
    m->f_sound("as_item_energyup");
  }
  float e = TankRules::clamp_energy(energy() + power);
  g_energy->scale.x = e;
  if (g_energy->material) g_energy->material->color = TankRules::energy_colour(e);
  // The clamped value decides, so the hit that empties the bar starts the explosion in the same
  // call.
  if (e <= 0) f_exp();
}

void c_game_zezaduduvo::f_electric() {
  // A new hit restarts the 200 frames rather than adding to them, and an effect still showing is
  // used again.
  in_electric = kParalysis;
  if (!p_electric || p_electric->removed()) p_electric = f_lasting("p_electric");
}

void c_game_zezaduduvo::f_shield(int shieldlife) {
  // Replaces the time left: with 300 frames remaining, a shield of 500 gives 500 and not 800.
  in_shield = shieldlife;
  if (!p_shield || p_shield->removed()) p_shield = f_lasting("p_twist");
}

void c_game_zezaduduvo::f_sel_buy(int n) {
  if (n < 0 || n >= static_cast<int>(i_buy_ss.size()) || !i_buy_ss[n] || !i_buy_ss[n]->widget || exploding()) return;
  std::string& picture = i_buy_ss[n]->widget->picture;
  if (picture == "rect" || picture.empty()) return;
  // Has to be read before the next line overwrites the picture, since picture is a reference into
  // the widget.
  int item = Players::first_of(picture, 0, 19, 0);
  picture = i_rect && i_rect->widget ? i_rect->widget->picture : "rect";
  // Item numbers are not bullet types: items 3, 4 and 6 fire types 1, 2 and 3, with the shield at
  // 5 in between.
  switch (item) {
    case 0: return f_energy(3);
    case 1: return f_energy(5);
    case 2: return f_energy(10);
    case 3: return f_fire(1);
    case 4: return f_fire(2);
    case 5: return f_shield(500);
    case 6: return f_fire(3);
    case 7: return f_lazer();
    default: return;
  }
}

// --- explosion and out ----------------------------------------------------------------------

void c_game_zezaduduvo::f_exp() {
  // A tank explodes once, however many hits reach it in one step.
  if (exploding() || !g_tank) return;
  c_cam_zezaduduvo* m = cam();
  // Kept because the tank is moved away below, while the wreck and the burst belong at the place
  // of the hit.
  Vec3 at = g_tank->position;
  if (m) {
    m->f_sound("as_exp1");
    m->f_particle(at, "p_exp02", 20);
  }
  // Where it is: a tank that fell off the floor leaves its wreck down there.
  g_exp = engine().instantiate(wreck_path, at, g_tank->rotation);
  if (g_tank->body) {
    // Otherwise gravity would go on pulling the hidden tank down from its parking height.
    g_tank->body->kinematic = true;
    g_tank->body->velocity = {};
  }
  // Hidden rather than destroyed, because g_tank is still used until f_gameover.
  g_tank->scale = {0, 0, 0};
  if (g_mark) g_mark->scale = {0, 0, 0};
  g_tank->position = {at.x, kResting.y, at.z};
  // From here exploding() is true, which shuts out further damage, item use and a second
  // explosion.
  in_gameover = kExplosion;
  if (p == unit_p) {
    f_drop();
    f_score(TankRules::unit_points(in_gun_speed, fl_power, fl_bullet_speed, fl_tank_speed));
  }
}

void c_game_zezaduduvo::f_drop() {
  int n = TankRules::unit_drop(engine().random_int(3, 7));
  // The height is set to 0 because f_exp has already sunk the tank to -200; its x and z still mark
  // where it died.
  engine().instantiate(pickup_path + std::to_string(n), {g_tank->position.x, 0, g_tank->position.z}, {0, 0, 0});
}

void c_game_zezaduduvo::f_gameover() {
  // Takes over from in_gameover, which is 0 by now, so exploding() stays true without a gap.
  bo_gameover = true;
  engine().destroy(g_exp);
  g_exp = nullptr;
  for (SceneObject* e : {p_electric, p_lazer, p_shield}) engine().destroy(e);
  if (!is_unit()) {
    // A player's controller and tank stay in the scene, hidden, and update does nothing more with
    // them.
    object().scale = {0, 0, 0};
    g_tank->position = kResting;
    return;
  }
  // The camera is told first, while the unit still exists. The marker is a separate object and
  // needs its own destroy.
  if (c_cam_zezaduduvo* m = cam()) m->f_unit_out(object());
  engine().destroy(g_mark);
  engine().destroy(&object());
}

// --- the computer's decisions ---------------------------------------------------------------

void c_game_zezaduduvo::f_ai_directioin(int n) {
  if (n == -1) {
    // 0 stops the unit, 1 to 4 are moves, and 5 fails the test at the end and so keeps the present
    // direction. At attack level 1 the draw is first corrected towards a target.
    n = engine().random_int(0, 5);
    if (in_ai_attlevel == 1) {
      std::vector<Vec3> players;
      if (c_cam_zezaduduvo* m = cam())
        for (SceneObject* t : m->g_tanks)
          if (t && t->tag == "my_0") players.push_back(t->position);
      n = AiSteering::correct(n, AiSteering::target(g_tank->position, players), g_tank->position);
    }
  }
  if (n >= 0 && n <= 4) in_move = n;
}

void c_game_zezaduduvo::f_ai_stoptime() {
  Vec3 at = g_tank->position;
  // A unit fires when it has barely moved since v_ai_pos, for example when a block holds it up.
  // The reference stays put meanwhile, so slow drift adds up until it counts as movement.
  if (std::fabs(at.x - v_ai_pos.x) < 0.2f && std::fabs(at.z - v_ai_pos.z) < 0.2f) {
    bo_fire = true;
    return;
  }
  // in_bullet_n is left alone, so starting and stopping does not shorten the interval between
  // shots.
  bo_fire = false;
  v_ai_pos = at;
}

void c_game_zezaduduvo::f_ai_checkrange() { in_move = AiSteering::stay_inside(g_tank->position, in_move); }

}  // namespace pv
