/*
 * Drives the choice of a stage: start() reads the chosen game and its unlock count, a stage button
 * calls f_info(), and that opens the popup and writes the stage's parameters to the preferences
 * through f_mission(). Starting then goes through the heart counter. in_sel links these steps:
 * f_info() sets it before f_mission() and f_press_start() read it. Off "mission_ready", start()
 * returns at once and f_mission() leaves the labels alone.
 */
#include "shell/mission/c_game_single.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "shell/heart/c_heart.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

constexpr char kScreen[] = "mission_ready";
constexpr char kUnlockAll[] = "24682468";
constexpr char kLockAll[] = "86428642";

std::string stage_button(int n) { return "b_" + std::to_string(n); }

}  // namespace

c_game_single::c_game_single() {
  field("g_info", g_info);
  field("t_mission", t_mission);
  field("t_reward", t_reward);
  field("in_unlock", in_unlock);
  field("in_sel", in_sel);
  field("bo_info", bo_info);
  field("nametogo", nametogo);
  field("cheat", cheat);
  handler("f_press_start", [this] { f_press_start(); });
  handler("f_press_cancel", [this] { f_press_cancel(); });
  handler("f_press_rank", [this] { f_press_rank(); });
}

int c_game_single::stage_count(const std::string& game) {
  const GameProfile* g = GameProfile::of(game);
  return g ? g->stages : stage_buttons;
}

void c_game_single::start() {
  if (screen().name() != kScreen) return;
  nametogo = prefs().get_text(keys::nametogo);
  if (Language::korean(prefs())) {
    Label::set(find("b_ranking"), " 도전랭킹! ");
    Label::set_font(find("b_ranking"), "font/MyFont");
    Label::set(find("Text_mission"), "도전과제");
    Label::set(find("Text_reward"), "성공보상");
  }
  g_info = find("g_info");
  show_info(false);
  t_mission = find("t_mission");
  t_reward = find("t_reward");
  prefs().set_int(keys::tryrank, 0);
  f_start();
}

void c_game_single::f_start() {
  in_unlock = prefs().get_int(keys::single_unlock(nametogo));
  // The playable stages are the first in_unlock + 1, so the loop can stop at the first locked one.
  for (int n = 1; n <= stage_buttons && playable(n); ++n) {
    SceneObject* b = find(stage_button(n));
    if (b && b->widget) b->widget->picture.clear();  // the lock picture
  }
  for (int n = stage_count(nametogo) + 1; n <= stage_buttons; ++n)
    if (SceneObject* b = find(stage_button(n))) b->set_active(false);
}

// One stage beyond the unlocked count is open: with in_unlock 3, stages 1 to 4. The wider type
// keeps the + 1 from overflowing at the largest int.
bool c_game_single::playable(int n) const { return static_cast<long long>(in_unlock) + 1 >= n; }

void c_game_single::show_info(bool on) {
  if (g_info) g_info->set_active(on);
}

void c_game_single::f_info(int n) {
  f_cheat(n);
  in_sel = n;
  show_info(true);
  bo_info = true;
  Label::set(g_info ? g_info->find("t_stage") : nullptr, std::to_string(n));
  SceneObject* start = find("b_start");
  Label::set(start, playable(n) ? "Start!" : "Locked");
  if (start && start->widget) {
    // A locked stage's button stays pressable (it does nothing) but reads as out of reach.
    if (!start_color_) start_color_ = start->widget->color;
    // The designed colour is kept from the first popup, before any greying, so a playable stage
    // can get it back after a locked one.
    Color c = *start_color_;
    start->widget->color = playable(n) ? c : Color{0.6f, 0.6f, 0.62f, c.a};
  }
  f_mission(n, nametogo);
}

void c_game_single::f_press_start() {
  // in_sel is -1 until a stage is chosen; a locked stage leaves the popup open.
  if (in_sel < 1 || !playable(in_sel)) return;
  bo_info = false;
  show_info(false);
  SceneObject* holder = find("g_heart");
  c_heart* hearts = holder ? holder->get<c_heart>() : nullptr;
  if (!hearts) {
    log_line("mission_ready: no heart counter on \"g_heart\"; the stage cannot start");
    return;
  }
  hearts->f_heart1minus("shop");
}

void c_game_single::f_press_cancel() {
  show_info(false);
  bo_info = false;
}

void c_game_single::f_press_rank() {
  prefs().set_int(keys::playtime, 0);
  engine().open_screen_at_frame_end("ranking");
}

void c_game_single::f_cheat(int n) {
  // Stage numbers are joined as digits, and the whole string must equal a code. Only the stored
  // count changes here; in_unlock and the locks follow when f_start() next runs.
  cheat += std::to_string(n);
  if (cheat == kUnlockAll) prefs().set_int(keys::single_unlock(nametogo), stage_count(nametogo));
  if (cheat == kLockAll) prefs().set_int(keys::single_unlock(nametogo), 0);
}

void c_game_single::f_mission(int sel, const std::string& game) {
  const GameProfile* profile = GameProfile::of(game);
  if (!profile) {
    log_line("missions: \"" + game + "\" is no game; no stage written");
    return;
  }
  PreferenceStore& p = prefs();
  // These defaults go in before the game's missions function runs, so a value it writes to the
  // same keys stands.
  p.set_float(keys::single_reward_coin(game), 1.0f);
  p.set_int(keys::single_reward_heart(game), 0);
  p.set_int(keys::single_stage(game), in_sel - 1);
  bool kor = Language::korean(p);
  MissionTexts texts = profile->missions ? profile->missions(p, sel, kor) : MissionTexts{};
  if (screen().name() == kScreen) {
    Label::set(t_mission, texts.mission);
    Label::set(t_reward, texts.reward);
  }
  p.set_text(keys::single_mission(game), texts.mission);
}

}  // namespace pv
