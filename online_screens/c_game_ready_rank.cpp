/*
 * Checks once per date whether this device holds a place in the ranking, and rewards a first place
 * kept from another period. start() decides whether the check is due, and update() waits for the
 * ranking service on the same object before f_checkrank picks the message. Pressing the notice
 * either closes the day at once or moves the winning entry to the hall of fame and enters
 * "paying". Hearts are granted only after both lists are confirmed as written, and the date is
 * stored last.
 */
#include "online_screens/c_game_ready_rank.h"

#include <cstdio>

#include "online_screens/RankList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "shell/heart/HeartGrant.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_game_ready_rank::c_game_ready_rank() {
  field("date", date);
  field("phase", phase);
  field("g_loading", g_loading);
  field("g_notice", g_notice);
  field("g_rank0", g_rank0);
  field("in_yesterdayrank", in_yesterdayrank);
  handler("f_press_notice", [this] { f_press_notice(); });
}

std::string c_game_ready_rank::f_date(int year, int month, int day) {
  char text[16];
  // Month and day are padded to two digits, so month 3 and day 5 read 0305 and the parts cannot
  // run together ambiguously.
  std::snprintf(text, sizeof text, "%d%02d%02d", year, month, day);
  return text;
}

void c_game_ready_rank::start() {
  cc = object().get<c_database_rank>();
  game_ = prefs().get_text(keys::nametogo);
  kor_ = Language::korean(prefs());
  if (g_notice) g_notice->set_active(false);
  if (g_notice && kor_) Label::set(g_notice->find("t_notice_title"), "랭 킹");
  if (g_rank0) g_rank0->set_active(false);
  if (g_loading) g_loading->set_active(false);
  if (!cc || !GameProfile::of(game_)) return;  // no service, or no game: no check
  date = cc->f_date_today();
  // Any stored date other than today's makes the check due; the phase is left alone when today's
  // check is already confirmed.
  if (prefs().get_text(keys::checkrankdate(game_)) != date) {
    phase = "loadrank";
    if (g_loading) g_loading->set_active(true);
  }
}

void c_game_ready_rank::update() {
  if (phase == "paying") {
    pay_when_written();
    return;
  }
  if (phase != "loadrank" || !cc) return;
  // Without a connection the check ends here and the date is not stored, so a later visit tries
  // again.
  if (!cc->bo_internet) {
    if (g_loading) g_loading->set_active(false);
    phase = "nointernet";
  } else if (cc->complete()) {
    phase = "checkrank";
    f_checkrank();
  }
}

void c_game_ready_rank::show(const std::string& eng, const std::string& kor_text) {
  if (g_notice) Label::set(g_notice->find("t_notice_content"), kor_ ? kor_text : eng);
}

void c_game_ready_rank::f_checkrank() {
  if (g_loading) g_loading->set_active(false);
  if (g_notice) g_notice->set_active(true);
  const RankEntries& ranks = cc->ranks;
  if (ranks.empty()) {
    cc->f_sound("s_music_unmyung");
    show("No one in the ranking.\nIf you challenge now, it's 1st!", "순위에 아무도 없습니다.\n지금 도전하면 1등입니다!");
    return;
  }
  // Counts from 0, so the shown place is one higher; a negative value means this device has no
  // entry.
  in_yesterdayrank = RankList::last_of(ranks, cc->deviceid);
  if (in_yesterdayrank < 0) {
    cc->f_sound("s_ok");
    show("Not in rank.\nChallenge it now!", "순위에 없습니다.\n지금 도전하세요!");
    return;
  }
  std::string place = std::to_string(in_yesterdayrank + 1);
  show("The current rank is " + place, "현재 랭크 " + place + "등 입니다.");
  if (in_yesterdayrank != 0) return;
  if (g_rank0) g_rank0->set_active(true);
  // A first place from another period earns the reward and marks in_yesterdayrank with reward_due
  // for f_press_notice. An entry of today's date only gets the promise.
  if (ranks.front().period != date) {
    in_yesterdayrank = reward_due;
    cc->f_sound("s_wow_02");
    show("Congratulations.\nIt is the first place to the present!\nGet 3 hearts.\nIt is registered in Hall of Fame.\nYou "
         "can challenge again in the ranking.",
         "축하합니다. \n현재까지 1등입니다! \n하트3개를 받으시고 \n명예의전당에 등록됩니다. \n랭킹에 다시 도전하실 수 "
         "있습니다.");
  } else {
    cc->f_sound("s_applau_0");
    show("Congratulations.\nIt is the first place to the present!\nKeep your Rank1 until tomorrow.\nYou can receive 3 "
         "hearts.",
         "축하합니다. \n현재 1등입니다!\n내일까지 1등을 유지하시면\n하트를 받으실 수 있습니다.");
  }
}

void c_game_ready_rank::f_press_notice() {
  // A second press while the writes are pending would move the next entry too.
  if (phase == "paying") return;
  if (g_rank0) g_rank0->set_active(false);
  if (g_notice) g_notice->set_active(false);
  if (in_yesterdayrank != reward_due || !cc || cc->ranks.empty()) {
    confirm_day();
    return;
  }
  // Copied before the erase, which removes the front entry and shifts the rest. Both changed lists
  // are then written, and the day stays unconfirmed until pay_when_written has their results.
  cc->ranks_h.push_back(cc->ranks.front());
  cc->ranks.erase(cc->ranks.begin());
  rank_written_ = cc->f_write_rank(cc->ranks, "z_rank", "max");
  fame_written_ = cc->f_write_rank(cc->ranks_h, "z_rank_h", "max_h");
  confirmed_ = 0;
  phase = "paying";
}

void c_game_ready_rank::pay_when_written() {
  // The answers are taken in a fixed order, and confirmed_ keeps each from being taken twice. If
  // the hall-of-fame answer comes first, it waits in its slot until the ranking answer has been
  // counted; both can be taken in one call.
  if (confirmed_ < 1 && rank_written_->take(rank_ok_)) ++confirmed_;
  if (confirmed_ == 1 && fame_written_->take(fame_ok_)) ++confirmed_;
  if (confirmed_ < 2) return;
  phase = "checkrank";
  // Clears the reward mark whatever the outcome, so another press does not move a second entry.
  in_yesterdayrank = 0;
  // One failed write is enough to withhold the hearts. The date is not stored either, so the check
  // runs again on the next start of this screen.
  if (!rank_ok_ || !fame_ok_) {
    log_line("ranking: the first place of " + game_ + " could not be written; the check stays due");
    return;
  }
  SceneObject* holder = find("g_heart");
  HeartGrant* heart = holder ? holder->get<HeartGrant>() : nullptr;
  if (!heart) {
    log_line("ranking: no heart counter \"g_heart\"; the first-place hearts are not paid");
    return;
  }
  heart->grant_hearts(reward_hearts);
  confirm_day();
}

// Storing the date is what keeps start() from checking this game again today; the key is separate
// for each game.
void c_game_ready_rank::confirm_day() { prefs().set_text(keys::checkrankdate(game_), date); }

}  // namespace pv
