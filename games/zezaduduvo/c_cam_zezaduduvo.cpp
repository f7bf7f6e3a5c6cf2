/*
 * Runs a match from set-up to result. start reads the mode and limits from the preferences, lays
 * the floor, places the blocks and then sizes the tank lists. After that update waits until each
 * player's controller has its tank, which sets bo_start and lets the camera and the end tests run;
 * the clock, the score fade and the spawning don't wait. The block grid g_cubes is shared with the
 * bullets, which read and fill it through block_at and f_place_block. Every ending goes through
 * f_result, after which update does nothing more.
 */
#include "games/zezaduduvo/c_cam_zezaduduvo.h"

#include <algorithm>
#include <cmath>

#include "games/common/PlayTime.h"
#include "games/zezaduduvo/ArenaPlan.h"
#include "games/zezaduduvo/CameraFrame.h"
#include "games/zezaduduvo/MatchEnd.h"
#include "games/zezaduduvo/ZezaduduvoReasons.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturate.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/handoff/PlayMode.h"
#include "games/zezaduduvo/GameName.h"
#include "games/zezaduduvo/ZezaduduvoKeys.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr int kMaxTemplates = 20;
constexpr int kSpawnInterval = 100;
// The alpha of 0 keeps the score flash hidden at first; f_score raises it to 1 and f_score_fade
// brings it back down.
const Color kScoreFx{0.3f, 1, 0.5f, 0};

void show(SceneObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

c_cam_zezaduduvo::c_cam_zezaduduvo() : handoff_(*this, games::zezaduduvo) {
  field("gametype", gametype);
  field("in_tank_n", in_tank_n);
  field("c", c);
  field("g_tanks", g_tanks);
  field("bo_start", bo_start);
  field("g_cubes", g_cubes);
  field("v_barri", v_barri);
  field("l_ladybugs", l_ladybugs);
  field("l_aitanks", l_aitanks);
  field("in_ladybug_n", in_ladybug_n);
  field("in_aitank_n", in_aitank_n);
  field("in_ladybug_spawn_interval", in_ladybug_spawn_interval);
  field("in_aitank_spawn_interval", in_aitank_spawn_interval);
  field("in_ladybug_max", in_ladybug_max);
  field("in_aitank_max", in_aitank_max);
  field("in_ladybug_goal", in_ladybug_goal);
  field("in_aitank_goal", in_aitank_goal);
  field("in_ladybug_death_n", in_ladybug_death_n);
  field("in_aitank_death_n", in_aitank_death_n);
  field("score", score);
  field("in_starttime", in_starttime);
  field("in_playtime", in_playtime);
  field("fl_camfov", fl_camfov);
  field("fl_cam_y_two", fl_cam_y_two);
  field("fl_cam_y_four", fl_cam_y_four);
  field("fl_cam_pitch_two", fl_cam_pitch_two);
  field("fl_cam_pitch_four", fl_cam_pitch_four);
  field("bo_camshake", bo_camshake);
  field("in_camshake_n", in_camshake_n);
  field("in_shakepower", in_shakepower);
  field("fl_effect_scale", fl_effect_scale);
  field("t_death", t_death);
  field("t_score", t_score);
  field("t_score_fx", t_score_fx);
  field("text_score", text_score);
  field("s_zoom", s_zoom);
  field("g_playtime", g_playtime);
  field("t_playtime", t_playtime);
  field("g_12", g_12);
  field("g_34", g_34);
  // A value that isn't a number counts as 0.5, the middle of the zoom range.
  handler_arg("f_change_zoom", [this](const nlohmann::json& v) { f_change_zoom(v.is_number() ? v.get<float>() : 0.5f); });
}

// --- start-up -------------------------------------------------------------------------------

void c_cam_zezaduduvo::start() {
  PreferenceStore& p = prefs();
  // Held to 0..4 because the tank count, the arena plan and the end rules all depend on it.
  gametype = std::clamp(p.get_int(keys::gametype), 0, 4);
  in_tank_n = tanks_of(gametype);
  show(g_playtime, p.get_int(keys::tryrank) != 0);
  in_starttime = static_cast<int>(engine().time_since_load());
  show(s_zoom, gametype == modes::single_mission);
  // The band that carries the zoom bar stands only where the bar is shown.
  show(find("i_zoom_band"), gametype == modes::single_mission);
  // The camera's own field of view replaces the default and becomes the base that f_change_zoom
  // works from.
  if (object().camera) fl_camfov = object().camera->fov;
  if (t_score_fx && t_score_fx->widget) t_score_fx->widget->color = kScoreFx;

  in_ladybug_spawn_interval = in_aitank_spawn_interval = kSpawnInterval;
  in_ladybug_max = p.get_int(keys::zezaduduvo_single_ladybug_max);
  in_aitank_max = p.get_int(keys::zezaduduvo_single_tank_max);
  // Outside the missions the goals keep their default of -1, so no number of kills can end the
  // match in f_unit_out.
  if (modes::is_mission(gametype)) {
    in_ladybug_goal = p.get_int(keys::zezaduduvo_single_ladybug);
    in_aitank_goal = p.get_int(keys::zezaduduvo_single_tank);
    f_text_death();
  } else {
    show(t_death, false);
    for (SceneObject* o : {t_score, t_score_fx, text_score})
      if (o) o->scale = {0, 0, 0};
  }
  f_place_floor();
  f_build_arena();

  bool four = in_tank_n == 4;
  object().position.y = four ? fl_cam_y_four : fl_cam_y_two;
  object().rotation.x = four ? fl_cam_pitch_four : fl_cam_pitch_two;
  show(g_34, four);
  show(g_12, !four);
  // Mode 0 plays one tank: player 2's controller never starts.
  if (gametype == modes::single_mission) show(g_12 ? g_12->find("g_1") : nullptr, false);
  // Until these lists have their size, tank_count() is 0 and controller() gives null for every
  // player. The size of g_tanks also decides which group is used: 4 means g_34, anything else
  // g_12.
  c.assign(in_tank_n, nullptr);
  g_tanks.assign(in_tank_n, nullptr);
}

// Counts upward from 0 and stops at the first missing number, so templates 0, 1 and 3 count as
// two. The numbering must have no gaps for a template to be picked.
int c_cam_zezaduduvo::count_templates(const std::string& path) const {
  int n = 0;
  while (n < kMaxTemplates && !engine().assets().file_path(path + std::to_string(n) + ".json").empty()) ++n;
  return n;
}

void c_cam_zezaduduvo::f_place_floor() {
  int n = count_templates(floor_path);
  if (n == 0) {
    // A missing floor must not stop the match: a plain one of the arena's size stands in.
    log_line("zezaduduvo: no floor template " + std::string(floor_path) + "0; a plain floor stands in");
    SceneObject* f = engine().create("pan");
    // With a thickness of 20, a centre at y -10 puts the top of the floor at y 0, the height at
    // which the blocks are placed.
    f->position = {0, -10, 0};
    f->shape.emplace().kind = ShapeKind::box;
    f->shape->size = {2500, 20, 2500};
    f->material.emplace().color = {0.35f, 0.5f, 0.3f, 1};
    f->collider.emplace().kind = ColliderKind::box;
    f->collider->size = f->shape->size;
    return;
  }
  engine().instantiate(floor_path + std::to_string(engine().random_int(0, n - 1)), {0, 0, 0}, {0, 0, 0});
}

void c_cam_zezaduduvo::f_build_arena() {
  // Has to come before the plan is placed: set_block drops every entry while the grid doesn't have
  // its full size.
  g_cubes.assign(arena::size * arena::size, nullptr);
  ArenaPlan plan(gametype, [this](int a, int b) { return engine().random_int(a, b); });
  plan.build();
  f_place_plan(plan);
}

void c_cam_zezaduduvo::f_place_plan(const ArenaPlan& plan) {
  using Fill = ArenaPlan::Fill;
  for (int ix = 0; ix < arena::size; ++ix)
    for (int iz = 0; iz < arena::size; ++iz) {
      Fill f = plan.at(ix, iz);
      // Held cells get no block, just like empty ones.
      if (f == Fill::empty || f == Fill::held) continue;
      f_place_block(ix, iz, ArenaPlan::block_template(f), ArenaPlan::block_name(f, ix, iz));
    }
  v_barri.assign(9, Vec3{});
  // A roll of 3 means an arena without a barrier; other rolls pick the template of that number.
  if (plan.barrier_roll() == 3) return;
  for (int k = 0; k < 9; ++k) v_barri[k] = {static_cast<float>(plan.v_barri()[k].ix), 0, static_cast<float>(plan.v_barri()[k].iz)};
  arena::Cell b = plan.barrier_centre();
  engine().instantiate(barrier_path + std::to_string(plan.barrier_roll()), {b.ix * arena::cell, 0, b.iz * arena::cell}, {0, 0, 0});
}

// --- the grid -------------------------------------------------------------------------------

SceneObject* c_cam_zezaduduvo::block_at(int ix, int iz) const {
  // Null covers three cases: a cell outside the arena, a grid not yet built and a block that has
  // been removed. Thanks to the last one, a destroyed block frees its cell without anyone clearing
  // the entry.
  if (!arena::inside(ix, iz) || g_cubes.size() != arena::size * arena::size) return nullptr;
  SceneObject* b = g_cubes[ix * arena::size + iz];
  return b && !b->removed() ? b : nullptr;
}

void c_cam_zezaduduvo::set_block(int ix, int iz, SceneObject* block) {
  if (arena::inside(ix, iz) && g_cubes.size() == arena::size * arena::size) g_cubes[ix * arena::size + iz] = block;
}

// Doesn't look at what the cell holds, so callers must check first. If the template gives no
// object, the result is null and the grid stays as it was.
SceneObject* c_cam_zezaduduvo::f_place_block(int ix, int iz, const std::string& path, const std::string& name) {
  Vec3 at{(ix - arena::half) * arena::cell, 0, (iz - arena::half) * arena::cell};
  SceneObject* b = engine().instantiate(path, at, {0, 0, 0});
  if (!b) return nullptr;
  // The name matters beyond display: bullets recognise a block by "cube" in it.
  b->name = name;
  set_block(ix, iz, b);
  return b;
}

bool c_cam_zezaduduvo::in_barrier(int ix, int iz) const {
  for (const Vec3& v : v_barri)
    if (static_cast<int>(v.x) == ix && static_cast<int>(v.z) == iz) return true;
  return false;
}

// Here x and z count from the arena's centre, so half is added to reach the grid index. The start
// cells are compared as they stand, without that shift.
bool c_cam_zezaduduvo::f_checktankpos(int x, int z) const {
  if (block_at(x + arena::half, z + arena::half)) return true;
  for (const arena::Cell& s : ArenaPlan::starts(gametype))
    if (s.ix == x && s.iz == z) return true;
  return false;
}

// Gathers all free cells first and rolls once, so a nearly full arena costs no repeated tries and
// a full one is reported as none. With cells of 100 units, index 0 lies at -1200, index 12 at 0
// and index 23 at 1100.
std::optional<Vec3> c_cam_zezaduduvo::f_findpos() {
  std::vector<arena::Cell> free;
  // Index 24 is never used, and no unit spawns on the barrier.
  for (int ix = 0; ix < arena::size - 1; ++ix)
    for (int iz = 0; iz < arena::size - 1; ++iz)
      if (!block_at(ix, iz) && !in_barrier(ix, iz)) free.push_back({ix, iz});
  if (free.empty()) return std::nullopt;
  arena::Cell k = free[engine().random_int(0, static_cast<int>(free.size()) - 1)];
  return Vec3{k.ix * arena::cell - 1200, 5, k.iz * arena::cell - 1200};
}

// --- players --------------------------------------------------------------------------------

SceneObject* c_cam_zezaduduvo::group() const { return g_tanks.size() == 4 ? g_34 : g_12; }

// Held to the shorter of the two lists, so that a changed in_tank_n can't lead past their end: 4
// with lists of two gives 2.
int c_cam_zezaduduvo::tank_count() const {
  return std::clamp(in_tank_n, 0, static_cast<int>(std::min(g_tanks.size(), c.size())));
}

c_game_zezaduduvo* c_cam_zezaduduvo::controller(int p) const {
  if (p < 0 || p >= tank_count()) return nullptr;
  SceneObject* g = group();
  SceneObject* o = g ? g->find("g_" + std::to_string(p)) : nullptr;
  return o ? o->get<c_game_zezaduduvo>() : nullptr;
}

// Fills the slots as the controllers get their tanks, over several frames if need be. A filled
// slot keeps its tank, so the match starts once the last one arrives.
void c_cam_zezaduduvo::f_wait_tanks() {
  bool all = true;
  for (int i = 0; i < tank_count(); ++i) {
    c_game_zezaduduvo* g = controller(i);
    if (g && g->g_tank) {
      c[i] = &g->object();
      g_tanks[i] = g->g_tank;
    }
    all = all && g_tanks[i];
  }
  bo_start = all;
}

// --- per frame ------------------------------------------------------------------------------

void c_cam_zezaduduvo::update() {
  if (ended_) return;
  if (engine().services().settings.dev_keys && input().key_down("a")) {
    f_result(0, result_reasons::none);
    return;
  }
  // The order counts from here on. The camera is framed before the shake, which then moves it off
  // that place, and the clock runs before the end tests, so that a result carries this frame's
  // time.
  if (!bo_start) f_wait_tanks();
  if (bo_start) f_camera();
  if (bo_camshake) f_camshake();
  f_score_fade();
  f_time();
  f_spawn();
  if (bo_start) f_end_tests();
}

// Runs only after bo_start, because it reads every entry of g_tanks without a null test.
void c_cam_zezaduduvo::f_camera() {
  std::vector<Vec3> at;
  for (SceneObject* t : g_tanks) at.push_back(t->world_position());
  CameraFrame::Framing f = CameraFrame::frame(gametype, at, object().position.y);
  object().position = f.position;
  // The framing gives a field of view only in some cases; otherwise the one set by the zoom bar
  // stays.
  if (f.fov && object().camera) object().camera->fov = *f.fov;
}

void c_cam_zezaduduvo::f_change_zoom(float v) {
  if (object().camera) object().camera->fov = CameraFrame::zoom(fl_camfov, std::clamp(v, 0.0f, 1.0f));
}

void c_cam_zezaduduvo::f_shake(int n, int t) {
  bo_camshake = true;
  // At least 1, since f_camshake divides by it. A new shake replaces the running one, even a
  // stronger one.
  in_shakepower = std::max(1, n);
  in_camshake_n = t;
}

void c_cam_zezaduduvo::f_camshake() {
  if (--in_camshake_n <= 0) {
    bo_camshake = false;
    in_camshake_n = 80;
    return;
  }
  // The jolt shrinks as the count runs down. With the default shake (4, 50) the first step has 49
  // / 4 = 12 and moves each axis by -12 to 11.
  int k = in_camshake_n / in_shakepower;
  // Once the count is below the power, k is 0 and the range -k to k - 1 would be empty, so no
  // number is drawn.
  auto jolt = [&] { return k == 0 ? 0 : engine().random_int(-k, k - 1); };
  object().position.x += static_cast<float>(jolt());
  object().position.z += static_cast<float>(jolt());
}

void c_cam_zezaduduvo::f_score(int g) {
  if (!modes::is_mission(gametype)) return;
  score += g;
  Label::set(t_score, std::to_string(score));
  // Only awards above 10 flash: a bullet's 50 for a laser hit does, its 10, 2 and 1 don't.
  if (g > 10 && t_score_fx && t_score_fx->widget) {
    Label::set(t_score_fx, std::to_string(score));
    t_score_fx->widget->color = {kScoreFx.r, kScoreFx.g, kScoreFx.b, 1};
  }
}

void c_cam_zezaduduvo::f_score_fade() {
  if (!t_score_fx || !t_score_fx->widget) return;
  float& a = t_score_fx->widget->color.a;
  // Takes about 25 frames from full to hidden. The floor of 0 keeps the alpha from going negative.
  if (a > 0) a = std::max(0.0f, a - 0.04f);
}

void c_cam_zezaduduvo::f_time() {
  // While the clock isn't shown, in_playtime stays as it is, and f_result hands over that value.
  if (!g_playtime || !g_playtime->active_in_hierarchy()) return;
  in_playtime = saturated_add(static_cast<int>(engine().time_since_load() * 100), -static_cast<long long>(in_starttime));
  Label::set(t_playtime, PlayTime::text(in_playtime));
}

void c_cam_zezaduduvo::f_text_death() {
  // A goal of 0 or less means there is none and leaves the label alone.
  if (in_aitank_goal > 0) Label::set(t_death, std::to_string(in_aitank_death_n) + " / " + std::to_string(in_aitank_goal));
  if (in_ladybug_goal > 0)
    Label::set(t_death, std::to_string(in_ladybug_death_n) + " / " + std::to_string(in_ladybug_goal));
}

// When a counter reaches its interval, a unit appears with a chance of one in two. The counter
// restarts either way, so a lost draw means waiting a full interval again.
void c_cam_zezaduduvo::f_spawn() {
  if (count_up(in_ladybug_n) == in_ladybug_spawn_interval) {
    if (engine().random_int(0, 1) == 0) f_makeai("ladybug");
    in_ladybug_n = 0;
  }
  if (count_up(in_aitank_n) == in_aitank_spawn_interval) {
    if (engine().random_int(0, 1) == 0) f_makeai("tank_ai");
    in_aitank_n = 0;
  }
}

void c_cam_zezaduduvo::f_makeai(const std::string& type) {
  bool ladybug = type == "ladybug";
  std::vector<SceneObject*>& list = ladybug ? l_ladybugs : l_aitanks;
  // A unit counts against the limit until f_unit_out takes it off its list. A limit of 0 turns
  // this kind off.
  if (static_cast<int>(list.size()) >= (ladybug ? in_ladybug_max : in_aitank_max)) return;
  std::optional<Vec3> at = f_findpos();
  if (!at) return;  // block bullets have filled every cell
  std::string path = ladybug ? ladybug_path + std::to_string(engine().random_int(0, 2))
                             : aitank_path + std::to_string(engine().random_int(0, 3));
  SceneObject* unit = nullptr;
  if (!engine().assets().file_path(path + ".json").empty()) unit = engine().instantiate(path, *at, {0, 0, 0});
  if (!unit) {
    // insert reports success only the first time, so a missing kind is logged once per match and
    // not at every spawn.
    if (warned_.insert(type).second) log_line("zezaduduvo: no " + type + " template " + path + "; a plain unit stands in");
    unit = c_game_zezaduduvo::f_placeholder_unit(engine(), type, *at);
  }
  list.push_back(unit);
  f_particle(*at, "p_line2");
  f_sound(ladybug ? "as_appear_ladybug" : "as_appear_aitank");
}

void c_cam_zezaduduvo::f_unit_out(SceneObject& unit) {
  // The list guards the count: a unit not on it, or reported a second time, changes nothing. The
  // goal is tested right after the count rises, so the kill that meets it ends the match.
  auto leave = [&](std::vector<SceneObject*>& list, int& deaths, int goal) {
    auto it = std::find(list.begin(), list.end(), &unit);
    if (it == list.end()) return;
    list.erase(it);
    count_up(deaths);
    if (goal > 0 && deaths >= goal) f_result(0, result_reasons::goal_reached);
  };
  if (unit.name.find("ladybug") != std::string::npos) leave(l_ladybugs, in_ladybug_death_n, in_ladybug_goal);
  if (unit.name.find("tank") != std::string::npos) leave(l_aitanks, in_aitank_death_n, in_aitank_goal);
  f_text_death();
}

void c_cam_zezaduduvo::f_end_tests() {
  // Starts as all false, so a player without a controller is not taken as out.
  std::array<bool, 4> out{};
  for (int i = 0; i < std::min(tank_count(), 4); ++i)
    if (c_game_zezaduduvo* g = controller(i)) out[i] = g->bo_gameover;
  const ResultReason& why = gametype >= modes::team ? zezaduduvo_reasons::last_standing : zezaduduvo_reasons::tank_destroyed;
  // With no winners the loop does nothing and the match goes on.
  for (int w : MatchEnd::winners(gametype, out)) f_result(w, why);
}

void c_cam_zezaduduvo::f_result(int winner, const ResultReason& reason) {
  ended_ = true;
  handoff_.finish(winner, score, in_playtime, reason);
}

// --- effects --------------------------------------------------------------------------------

SceneObject* c_cam_zezaduduvo::f_particle(const Vec3& at, const std::string& st, float size) {
  SceneObject* e = engine().instantiate("particle/" + st, at, {0, 0, 0});
  // The size is multiplied by the arena's effect scale: a size of 20 at the default scale of 10
  // gives 200 times the template's own scale.
  if (e) e->scale = e->scale * (size * fl_effect_scale);
  return e;
}

// A missing object, or one without a sound, is passed over in silence.
void c_cam_zezaduduvo::f_sound(const std::string& source) {
  if (SceneObject* s = find(source); s && s->sound) engine().play_sound(*s);
}

}  // namespace pv
