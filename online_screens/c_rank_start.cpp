/*
 * Runs the ranking screen as a chain of waits driven by update. The visible loading sign marks the
 * first wait: when the lists are ready it is hidden, the ranking is filled in and a stored result
 * is checked for a place. A place that may be entered opens the nickname panel, and entering a
 * name starts a second wait, held in entering_, until the write has answered. The ranking service
 * is asked twice through f_addrank, first with an empty nickname to learn the place, then with the
 * chosen one. The start button separately stores the keys for an attempt and opens the explanation
 * panel.
 */
#include "online_screens/c_rank_start.h"

#include <cstdio>

#include "online_screens/RankEntry.h"
#include "online_screens/c_database_rank.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/handoff/GameHandoff.h"
#include "kit/handoff/PlayMode.h"
#include "shell/mission/StageKeys.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

const Color kMine{1, 0.8f, 0.1f, 1};
const Color kWhite{1, 1, 1, 1};
// Also serves as state: message_only compares the enter button's label with this text, so changing
// the label elsewhere changes what the button does.
const char kOk[] = "O.K";

// Passes over a missing object or one without a widget, so callers can hand on the result of a
// lookup unchecked.
void set_color(SceneObject* o, const Color& c) {
  if (o && o->widget) o->widget->color = c;
}

void set_picture(SceneObject* o, const std::string& picture) {
  if (o && o->widget) o->widget->picture = picture;
}

std::string label_of(SceneObject* o) { return o ? o->display_text() : ""; }

}  // namespace

c_rank_start::c_rank_start() {
  field("nametogo", nametogo);
  field("kor", kor);
  field("g_loading", g_loading);
  field("s_rank0", s_rank0);
  field("s_rank1", s_rank1);
  field("s_rank2", s_rank2);
  field("s_rank3", s_rank3);
  field("s_alpha", s_alpha);
  field("s_ranks", s_ranks);
  field("g_shine", g_shine);
  field("g_start", g_start);
  field("g_rank0", g_rank0);
  field("g_rank1", g_rank1);
  field("g_rank2", g_rank2);
  field("g_inputnick", g_inputnick);
  field("in_rank", in_rank);
  field("in_score", in_score);
  field("st_nick", st_nick);
  handler("f_press_rank", [this] { f_press_rank(); });
  handler("f_press_fame", [this] { f_press_fame(); });
  handler("f_press_start", [this] { f_press_start(); });
  handler("f_press_g_sart", [this] { f_press_g_sart(); });
  handler("f_press_enter", [this] { f_press_enter(); });
  handler("f_press_back", [this] { f_press_back(); });
}

// nametogo and kor must be read before f_fill_text, which uses both for the game's title.
void c_rank_start::start() {
  // Index k holds the medal of place k + 1; whatever the field held before is replaced.
  s_ranks = {s_rank1, s_rank2, s_rank3};
  f_reset_ranklist(2);
  cc = object().get<c_database_rank>();
  if (!cc) log_line("ranking: no ranking service on \"" + object().name + "\"");
  nametogo = prefs().get_text(keys::nametogo);
  if (!g_shine) g_shine = find("g_shine");
  if (!g_loading) g_loading = find("i_loading");
  kor = Language::korean(prefs());
  if (g_start) g_start->set_active(false);
  f_hiderankshine();
  if (g_loading) g_loading->set_active(true);
  f_fill_text();
}

void c_rank_start::update() {
  if (input().key_down("escape") || (!input().is_phone() && input().mouse_down(1))) {
    f_press_back();
    return;
  }
  // The loading sign is active during this wait too, so falling through would take it for the
  // first load and run f_checkrank again.
  if (entering_) return step_entry();
  if (!cc || !g_loading || !g_loading->active) return;
  if (list_ready()) {
    // Hiding the sign ends the polling, so the result is checked only once per load.
    g_loading->set_active(false);
    f_press_list("b_rank");
    if (cc->serves_a_game() && prefs().get_int(keys::playtime) > 0) f_checkrank();
  } else if (!cc->bo_internet) {
    // This ends the polling as well: a connection that returns later does not fill the list by
    // itself.
    g_loading->set_active(false);
    f_change_ok("인터넷연결이 안되있습니다.", "No Network Connection");
  }
}

// Only Korean texts are set here, apart from the game's title; in English the labels keep what
// they already show.
void c_rank_start::f_fill_text() {
  f_fill_gamename(find("t_gamename"));
  if (!kor) return;
  Label::set(find("t_title"), "랭 킹");
  Label::set(find("t_sub"), "1위를 차지하여 하트3개를 받으세요!!");
  Label::set(find("t_info"),
             "1.전날 1위를 유지한 플레이어는 하트3개를 받고 명예의 전당으로 가게 됩니다.\n2.명예의 전당의 플레이어는 "
             "점수를 리셋하고 랭킹에 다시 도전할 수 있습니다.\n3.랭킹은 매월1일에 리셋됩니다.");
  Label::set(find("b_rank"), "랭 킹");
  Label::set(find("b_fame"), "명예의전당");
  Label::set(find("b_start"), "랭킹도전!");
}

void c_rank_start::f_fill_gamename(SceneObject* txname) {
  if (const GameProfile* game = GameProfile::of(nametogo)) Label::set(txname, game->rank_title.in(kor));
}

// Rows are named from "rank0", so the first place is row 0. Gives null when the row is missing.
SceneObject* c_rank_start::row_part(int k, const std::string& child) const {
  SceneObject* row = find("rank" + std::to_string(k));
  return row ? row->find(child) : nullptr;
}

// in_range is the last row to keep: 2 leaves the first three rows alone, -1 clears all 36.
void c_rank_start::f_reset_ranklist(int in_range) {
  for (int k = in_range + 1; k < rows; ++k) {
    set_picture(row_part(k, "i_medal"), s_alpha);
    Label::set(row_part(k, "t_rank"), "");
    Label::set(row_part(k, "t_nick"), "");
    Label::set(row_part(k, "t_score"), "");
    set_color(row_part(k, "t_nick"), kWhite);
  }
}

void c_rank_start::f_fill_ranklist(const std::string& bname) {
  if (!cc) return;
  // Clear everything first, or a shorter list would leave names, scores and the own-entry colour
  // of the previous list in the rows below it.
  f_reset_ranklist(-1);
  bool fame = bname == "b_fame";
  const RankEntries& list = fame ? cc->ranks_h : cc->ranks;
  if (g_shine) g_shine->set_active(!fame);
  if (!fame)
    for (int k = 0; k < 3; ++k) set_picture(row_part(k, "i_medal"), s_ranks[k]);
  // Bounded by both the rows on screen and the entries, so a longer list is cut off at 36.
  for (int k = 0; k < rows && k < static_cast<int>(list.size()); ++k) {
    const RankEntry& e = list[k];
    // In the hall of fame each filled row gets the same medal and no number. In the ranking the
    // first three have their medals from above, and numbers start with row 3, shown as "4".
    if (fame) set_picture(row_part(k, "i_medal"), s_rank0);
    else if (k >= 3) Label::set(row_part(k, "t_rank"), std::to_string(k + 1));
    Label::set(row_part(k, "t_nick"), e.nick);
    Label::set(row_part(k, "t_score"), f_passtime(std::to_string(e.result)));
    // The player's own entry is recognised by device, not by nickname.
    if (e.device == cc->deviceid) set_color(row_part(k, "t_nick"), kMine);
  }
  // An empty list says so rather than showing bare medals.
  const char* empty_eng = fame ? "No one in the Hall of Fame yet" : "No one in the ranking yet";
  const char* empty_kor = fame ? "아직 명예의 전당에 아무도 없어요" : "아직 랭킹에 아무도 없어요";
  Label::set(find("t_empty"), list.empty() ? (kor ? empty_kor : empty_eng) : "");
}

// grey counts only for a button that is not chosen; the chosen one gets a fixed warm tint.
void c_rank_start::f_scalecolor_button(const std::string& name, float scale, float grey, bool chosen) {
  SceneObject* b = find(name);
  if (!b) return;
  b->scale = {scale, scale, scale};
  set_color(b, chosen ? Color{1, 0.8f, 0.6f, 1} : Color{grey, grey, grey, 1});
}

// No game to rank shows an empty list rather than a sign that would wait for ever.
bool c_rank_start::list_ready() const { return cc && (cc->complete() || !cc->serves_a_game()); }

void c_rank_start::f_press_list(const std::string& bname) {
  if (!list_ready()) return;
  // Both buttons are dimmed before the chosen one is raised, so the earlier choice never stays
  // lit.
  f_scalecolor_button("b_rank", 0.8f, 0.55f, false);
  f_scalecolor_button("b_fame", 0.8f, 0.55f, false);
  f_scalecolor_button(bname, 1, 1, true);
  f_fill_ranklist(bname);
}

void c_rank_start::f_press_rank() { f_press_list("b_rank"); }
void c_rank_start::f_press_fame() { f_press_list("b_fame"); }

// in_rank counts from 1; 0 means the player's existing record is better and nothing is entered.
// Places 1 to 3 open their own panel besides the nickname panel.
void c_rank_start::f_checkrank() {
  if (g_inputnick) g_inputnick->set_active(true);
  in_score = prefs().get_int(keys::playtime);
  in_rank = cc->f_addrank(cc->ranks, "z_rank", "max", in_score, "");
  if (in_rank == 0) {
    cc->f_sound("s_music_unmyung");
    f_change_ok("기존 기록이 더 좋습니다.", "You have a better record.");
    return;
  }
  if (in_rank == 1) {
    cc->f_sound("s_wow_02");
    if (g_rank0) g_rank0->set_active(true);
  } else if (in_rank == 2 || in_rank == 3) {
    cc->f_sound("s_applau_0");
    if (SceneObject* panel = in_rank == 2 ? g_rank1 : g_rank2) panel->set_active(true);
  }
  SceneObject* in_nick = g_inputnick ? g_inputnick->find("in_nick") : nullptr;
  if (in_nick && in_nick->widget) in_nick->widget->text = prefs().get_text(keys::nickname);
  // Place 35 can still enter a nickname, place 36 gets only the message.
  if (in_rank > last_enterable) {
    f_change_ok("죄송합니다. 순위밖입니다.", "I am sorry. Out Of Ranking.");
    return;
  }
  SceneObject* cong = g_inputnick ? g_inputnick->find("t_cong") : nullptr;
  SceneObject* caption = g_inputnick ? g_inputnick->find("text_nick") : nullptr;
  SceneObject* enter = g_inputnick ? g_inputnick->find("b_enter") : nullptr;
  // f_change_ok hides the caption and the input field, so they are switched on again here.
  if (caption) caption->set_active(true);
  if (in_nick) in_nick->set_active(true);
  if (kor) {
    Label::set(cong, "축하합니다!\n" + std::to_string(in_rank) + "위에 랭크되었습니다.");
    Label::set(caption, "별명입력");
    Label::set(enter, "랭킹등록");
  } else {
    Label::set(cong, "Congratulations!\nIt is ranked " + std::to_string(in_rank));
    // Both languages must relabel the button: a leftover "O.K" would make message_only treat the
    // entry as a mere message and drop the nickname.
    Label::set(enter, "Enter");
  }
}

// Turns the nickname panel into a plain message. The "O.K" label is what makes the next press of
// the button close the panel instead of entering a name.
void c_rank_start::f_change_ok(const std::string& ko, const std::string& en) {
  if (!g_inputnick) return;
  g_inputnick->set_active(true);
  Label::set(g_inputnick->find("t_cong"), kor ? ko : en);
  if (SceneObject* caption = g_inputnick->find("text_nick")) caption->set_active(false);
  if (SceneObject* in_nick = g_inputnick->find("in_nick")) in_nick->set_active(false);
  Label::set(g_inputnick->find("b_enter"), kOk);
}

bool c_rank_start::message_only() const {
  return g_inputnick && label_of(g_inputnick->find("b_enter")) == kOk;
}

void c_rank_start::f_press_enter() {
  SceneObject* in_nick = g_inputnick ? g_inputnick->find("in_nick") : nullptr;
  st_nick = RankEntry::clean_nickname(in_nick && in_nick->widget ? in_nick->widget->text : "");
  if (message_only()) {
    f_hiderankshine();
    return;
  }
  // A nickname that is empty after cleaning leaves the panel open for another try.
  if (!st_nick.empty()) f_enter_nick();
}

// Expects in_score from f_checkrank. A nickname held by another device is refused and the panel
// stays open, while this device may reuse its own.
void c_rank_start::f_enter_nick() {
  if (!cc) return;
  for (const RankEntry& e : cc->ranks)
    if (e.nick == st_nick && e.device != cc->deviceid) {
      Label::set(g_inputnick->find("t_cong"), kor ? "중복된 별명이 있습니다." : "There is a duplicate nickname.");
      return;
    }
  cc->f_addrank(cc->ranks, "z_rank", "max", in_score, st_nick);
  prefs().set_text(keys::nickname, st_nick);
  f_hiderankshine();
  // Taken after f_addrank so that it stands for the write just made. With nothing to wait for, the
  // list is shown at once.
  entering_ = cc->last_write();
  if (!entering_) return f_press_list("b_rank");
  if (g_loading) g_loading->set_active(true);
}

// take gives false until the write has answered, then saved tells how it went. Resetting entering_
// hands update back to its normal path.
void c_rank_start::step_entry() {
  bool saved = false;
  if (!entering_->take(saved)) return;
  entering_.reset();
  if (g_loading) g_loading->set_active(false);
  if (saved) f_press_list("b_rank");
  else f_change_ok("인터넷연결이 안되있습니다.", "No Network Connection");
}

void c_rank_start::f_hiderankshine() {
  for (SceneObject* o : {g_rank0, g_rank1, g_rank2, g_inputnick})
    if (o) o->set_active(false);
}

// Ignored while the nickname panel is open, so a result is dealt with before a new attempt begins.
void c_rank_start::f_press_start() {
  if (g_inputnick && g_inputnick->active) return;
  if (!cc) return;
  prefs().set_int(keys::tryrank, 1);
  prefs().set_int(keys::gametype, modes::single_mission);
  // in_stage counts from 0 and f_mission is given the number from 1: in_stage 4 passes 5, while
  // the single-stage key below stores 4.
  if (auto* stages = object().get<StageKeys>()) stages->f_mission(cc->in_stage + 1, nametogo);
  else log_line("ranking: no mission controller on \"" + object().name + "\"; the stage keys stay");
  prefs().set_int(keys::single_stage(nametogo), cc->in_stage);
  if (cc->complete()) f_start_exp();  // before the ranking has loaded, only the keys are set
}

void c_rank_start::f_start_exp() {
  if (!g_start) return;
  g_start->set_active(true);
  f_fill_gamename(g_start->find("t_start_gamename"));
  Label::set(g_start->find("t_start_stage"), by_score() ? "" : "STAGE: " + std::to_string(cc->in_stage + 1));
  if (kor) {
    Label::set(g_start->find("t_exp_01"), "랭킹 도전\n시작");
    Label::set(g_start->find("t_exp_02"), "가능한 빨리 클리어하는 것이 목표입니다!");
    Label::set(g_start->find("t_exp_03"), "화면을 터치하면 시작합니다.");
  }
  // Must follow the Korean block, which has just set this label to the text for games ranked by
  // time.
  if (by_score())
    Label::set(g_start->find("t_exp_02"), kor ? "점수를 많이 획득하는 것이 목표입니다!" : "The goal is to earn a lot of score!");
}

// Works only while the explanation panel is open, so the keys from f_press_start are already
// stored.
void c_rank_start::f_press_g_sart() {
  if (!g_start || !g_start->active) return;
  const GameProfile* game = GameProfile::of(nametogo);
  engine().open_screen_at_frame_end(game && game->rank_attempt_through_shop ? "shop" : GameHandoff::screen_of(nametogo));
}

void c_rank_start::f_press_back() {
  // Leaving cancels the attempt that f_press_start marked with 1.
  prefs().set_int(keys::tryrank, 0);
  engine().open_screen_at_frame_end(by_score() ? "shop" : "mission_ready");
}

// A game without a profile counts as ranked by time.
bool c_rank_start::by_score() const {
  const GameProfile* game = GameProfile::of(nametogo);
  return game && game->score_ranked();
}

// Scores pass through unchanged, and so does a text that std::stoi cannot turn into an int.
std::string c_rank_start::f_passtime(const std::string& vtime) const {
  if (by_score()) return vtime;
  try {
    return f_passtime(std::stoi(vtime));
  } catch (const std::exception&) {
    return vtime;
  }
}

// vtime is in hundredths of a second: 7523 gives 1 minute, 75 % 60 = 15 seconds and 23 hundredths,
// "01:15:23". Minutes are not wrapped into hours, so 600000 gives "100:00:00".
std::string c_rank_start::f_passtime(int vtime) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", vtime / 6000, (vtime / 100) % 60, vtime % 100);
  return text;
}

}  // namespace pv
