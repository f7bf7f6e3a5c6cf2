/*
 * Runs the stages of one player: a frame count sends the enemies, a slower clock brings the boss,
 * and a small state machine in backpahse fades the backdrops. f_start_stage() opens each stage and
 * is called by setup(), by the dying boss, or by f_make_boss() when no boss can be made. While
 * `boss` is set, neither enemies nor clock advance, so one of these calls has to clear it.
 * Clearing `playing` halts the stage and the fades, but the shake and the stage text go on.
 */
#include "games/ninja/c_game_ninja_main.h"

#include <algorithm>

#include "games/ninja/c_enermy.h"
#include "games/ninja/c_game_ninja_boss.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonRead.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/Saturate.h"
#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"
#include "kit/handoff/PlayMode.h"
#include "games/ninja/GameName.h"

namespace pv {

namespace {

constexpr Color kStageText{0.8f, 1, 0.9f, 1};
constexpr float kTextFade = 0.01f;
constexpr float kBackStep = 0.01f;
constexpr float kBackShown = 0.5f;
constexpr int kFirstHeartTemplate = 7;  // the draw that may become a heart letter
constexpr char kEnemies[] = "prefab/ninja/enermy/enermy";

}  // namespace

c_game_ninja_main::c_game_ninja_main() : c_game_base(games::ninja) {
  field("p", p);
  field("gametype", gametype);
  field("playing", playing);
  field("stage", stage);
  field("n", n);
  field("n_max", n_max);
  field("nn", nn);
  field("speed", speed);
  field("boss", boss);
  field("x1", x1);
  field("in_temp_stage", in_temp_stage);
  field("backpahse", backpahse);
  field("g_back", g_back);
  field("g_backs", g_backs);
  field("t_info", t_info);
  field("i_black", i_black);
  shake_.fields([this](const char* name, auto& v) { field(name, v); });
}

bool c_game_ninja_main::setup() {
  gametype = keys().gametype;
  p = Players::contains_one(object().name);
  std::string me = std::to_string(p);
  SceneObject* back = find("back" + me);
  g_back = back ? back->find("back_ninja0") : nullptr;
  g_backs = back ? back->find("back_ninja1") : nullptr;
  SceneObject* g = find("g_" + me);
  t_info = g ? g->find("t_player") : nullptr;
  if (t_info && t_info->widget) t_info->widget->color.a = 0;
  // Outside versus, player 2's backdrop goes and both pointers are cleared with it, as the planes
  // were found inside it.
  if (p == 1 && gametype != modes::versus) {
    // Player 2's camera only shows player 1's field.
    playing = false;
    if (back) engine().destroy(back);
    g_back = g_backs = nullptr;
  }
  if (playing) {
    // The order matters: f_start_stage() picks in_temp_stage and asks for a fade-out, then
    // f_make_back() loads that picture and goes straight to the fade-in, there being no old one to
    // fade.
    f_start_stage();
    f_make_back();
    if (gametype == modes::versus && p == 1) object().position.x = x1;
  }
  // The resting point of the shake is taken after the camera has moved to x1; taken earlier, it
  // would be player 1's field.
  shake_.pos0 = object().position;
  if (!i_black) i_black = find("i_black");
  if (i_black && p == 0 && gametype == modes::single_mission) i_black->set_active(true);
  return true;
}

// The changes build on the previous stage, so this must run once per stage. n_max goes 100, 96,
// 88, 76, 60, 40, 16, then -12 at stage 8, where n exceeds it on every frame; speed reaches 16800
// at stage 3.
void c_game_ninja_main::f_start_stage() {
  int s = stage;
  n_max -= 4 * s;
  stage = s + 1;
  speed += 600.0f * s;
  in_temp_stage = stage <= 10 ? stage : engine().random_int(1, 10);
  Label::set(t_info, std::to_string(stage) + " STAGE");
  if (t_info && t_info->widget) t_info->widget->color = kStageText;
  boss = false;
  nn = 0;
  backpahse = "fadeout";
}

void c_game_ninja_main::f_make_back() {
  for (int i = 0; i < 2; ++i) {
    SceneObject* plane = i == 0 ? g_back : g_backs;
    if (!plane) continue;
    if (!plane->material) plane->material.emplace();
    plane->material->texture =
        "mesh/ninja/Materials/backimage" + std::to_string(in_temp_stage) + "-" + std::to_string(i);
    plane->material->color.a = 0;
  }
  backpahse = "fadein";
}

bool c_game_ninja_main::set_alpha(SceneObject* plane, float delta, float low, float high) {
  if (!plane || !plane->material) return true;
  float& a = plane->material->color.a;
  if (delta > 0 ? a < high : a > low) a = std::clamp(a + delta, low, high);
  return delta > 0 ? a >= high - 1e-4f : a <= low + 1e-4f;
}

void c_game_ninja_main::step_backgrounds() {
  if (backpahse == "fadein") {
    bool done = set_alpha(g_back, kBackStep, 0, kBackShown);
    // The call stands before `|| done` so that the second plane is stepped even when the first has
    // finished.
    done = set_alpha(g_backs, kBackStep, 0, kBackShown) || done;
    if (done) backpahse = "playing";
  } else if (backpahse == "fadeout") {
    bool done = set_alpha(g_back, -kBackStep, 0, kBackShown);
    done = set_alpha(g_backs, -kBackStep, 0, kBackShown) || done;
    if (done) f_make_back();
  }
}

void c_game_ninja_main::step_stage_clock() {
  if (boss) return;
  count_up(n);
  nn += clock_step;
  if (n > n_max) {
    f_make_enermy(gametype);
    n = 0;
  }
  if (nn > boss_time) {
    // The flag is set before the call because f_make_boss() may start the next stage, which clears
    // it; set afterwards, it would stop the clock with no boss to restart it.
    boss = true;
    f_make_boss();
  }
}

void c_game_ninja_main::update() {
  if (playing) {
    step_backgrounds();
    step_stage_clock();
  }
  shake_.step(object(), [this](int a, int b) { return engine().random_int(a, b); });
  if (t_info && t_info->widget && t_info->widget->color.a > 0)
    t_info->widget->color.a = std::max(0.0f, t_info->widget->color.a - kTextFade);
}

// The answer is remembered for each path, a missing file included, so the assets are asked once.
bool c_game_ninja_main::template_exists(const std::string& path) {
  auto it = templates_.find(path);
  if (it == templates_.end())
    it = templates_.emplace(path, !engine().assets().file_path(path + ".json").empty()).first;
  return it->second;
}

// `type` is the game mode, not a kind of enemy. The range of the draw widens with the stage, 0 to
// 7 at stage 1, and a number without a template sends nothing this time.
void c_game_ninja_main::f_make_enermy(int type) {
  int r = engine().random_int(0, stage + 6);
  std::string path = kEnemies + std::to_string(r);
  bool found = template_exists(path);
  if (r == kFirstHeartTemplate && engine().random_int(0, 2) == 0) {
    // r becomes the number of the letter, which reaches c_enermy as `no` and is handed on when the
    // letter is collected.
    r = engine().random_int(0, 4);
    path = std::string(kEnemies) + "_heart" + std::to_string(r);
    found = template_exists(path);
  }
  if (!found) return;
  float a = static_cast<float>(engine().random_int(-field_half_width, field_half_width));
  if (type == modes::versus && p == 1) a += x1;
  f_make_enermy(path, {a, 10, field_far}, r);
}

SceneObject* c_game_ninja_main::f_make_enermy(const std::string& path, const Vec3& position, int number) {
  SceneObject* o = engine().instantiate(path, position, {0, 0, 0});
  if (!o) return nullptr;
  if (c_enermy* e = o->get<c_enermy>()) {
    e->no = number;
    e->gametype = gametype;
  }
  o->add_force({0, 0, -speed});
  return o;
}

void c_game_ninja_main::f_make_boss() {
  std::string path = "prefab/ninja/ninja/ninja" + std::to_string(in_temp_stage);
  std::string file;
  SceneObject* o = nullptr;
  const nlohmann::json* data = template_exists(path) ? engine().assets().prefab(path, file) : nullptr;
  if (data) {
    // The boss stands where its template puts it.
    Vec3 at, turn;
    if (data->contains("position")) json_vec3(data->at("position"), at);
    if (data->contains("rotation")) json_vec3(data->at("rotation"), turn);
    o = engine().instantiate(path, at, turn);
  }
  c_game_ninja_boss* b = o ? o->get<c_game_ninja_boss>() : nullptr;
  if (!b) {
    // Without a boss the stage would wait for ever.
    log_line("ninja: no boss " + path + "; the next stage starts");
    if (o) engine().destroy(o);
    f_start_stage();
    return;
  }
  // Set after the copy is made, yet needed by the boss's start(), which shifts it by p.
  b->p = p;
}

}  // namespace pv
