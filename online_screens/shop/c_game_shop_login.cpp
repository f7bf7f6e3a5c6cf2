/*
 * Logs one shop slot in to an online account or out of it, and keeps the slot's status line
 * current. A login press starts the database reads; step() then carries the attempt through the
 * password check and a coin merge that writes conditionally and reads the result back. The slot's
 * stored id, password, coins and wins change only in complete_login(), after the account's balance
 * is confirmed. Messages go through f_info(), which also resets the attempt, so whatever must
 * outlive a message has to be used or stored before it.
 */
#include "online_screens/shop/c_game_shop_login.h"

#include "online_screens/account/AccountRules.h"
#include "online_screens/account/AccountTexts.h"
#include "online_screens/keyboard/c_keyboard_con.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_game_shop_login::c_game_shop_login() {
  field("p", p);
  field("c_key", c_key);
  field("t_id", t_id);
  field("t_pw", t_pw);
  field("t_id_info", t_id_info);
  field("g_info", g_info);
  field("g_form", g_form);
  handler("f_press_b_id", [this] { type_into(t_id, nullptr); });
  // The password goes to typed_pw_ as well as to its field. f_press_b_login() reads the id from
  // the label but the password from here.
  handler("f_press_b_pw", [this] { type_into(t_pw, &typed_pw_); });
  handler("f_press_b_login", [this] { f_press_b_login(); });
  handler("f_press_b_logout", [this] { f_press_b_logout(); });
  handler("f_press_b_info_ok", [this] { f_press_b_info_ok(); });
  handler("f_press_b_account", [this] { f_press_b_account(); });
}

void c_game_shop_login::start() {
  // The slot number must be known first, since the preference keys used below are built from it.
  p = Players::contains_one(object().name);
  // References already set from the screen's data are kept; the lookup by name only fills the
  // empty ones.
  if (!c_key) c_key = object().find("key0");
  if (!t_id) t_id = object().find("b_id");
  if (!t_pw) t_pw = object().find("b_pw");
  if (!t_id_info) t_id_info = object().find("t_id_info");
  if (!g_info) g_info = object().find("g_info");
  if (g_info) g_info->set_active(false);
  Label::set(t_id, prefs().get_text(keys::id(p)));
  f_string(AccountRules::logged_in(prefs(), p) ? "login" : "Login is required");
  if (korean()) {
    Label::set(object().find("t_text_id"), "아이디");
    Label::set(object().find("t_text_pw"), "암호");
    Label::set(object().find("b_login"), "로그인");
    Label::set(object().find("b_logout"), "로그아웃");
  }
}

void c_game_shop_login::type_into(SceneObject* field, std::string* secret) {
  if (c_keyboard_con* k = keyboard(); k && field) k->open(field, secret);
}

c_keyboard_con* c_game_shop_login::keyboard() const { return c_key ? c_key->get<c_keyboard_con>() : nullptr; }

void c_game_shop_login::f_press_b_login() {
  PreferenceStore& prefs = this->prefs();
  // The wins entry is filled at login and blanked at logout, so text here means the slot already
  // has an account and the press is ignored.
  if (!prefs.get_text(keys::win(p)).empty()) return;
  const std::string id = t_id ? t_id->display_text() : std::string();
  if (!AccountRules::acceptable(id, typed_pw_)) return;
  // Slot 0 checks slot 1 and the other way round. An id logged in on both sides is refused before
  // any read is sent.
  const int other = 1 - p;
  if (AccountRules::logged_in(prefs, other) && prefs.get_text(keys::id(other)) == id) {
    f_info(kDuplicate);
    return;
  }
  // Copied before the resets and put back after them, so that step_login() and complete_login()
  // have the password whatever the resets clear.
  const std::string typed = typed_pw_;
  f_reset_val();
  end_merge();
  typed_pw_ = typed;
  // The merge and complete_login() take the id from here, not from the field, so typing in the
  // field during the attempt cannot switch accounts.
  s_existids[0] = id;
  f_read_data(id, "pw", kLoginPw);
  f_check_id(AccountRules::sentinel0, "pw");
}

std::string* c_game_shop_login::answer_field(int type) {
  // The password read lands where step() looks for it; other answer types keep the base's places.
  return type == kLoginPw ? &s_existids[1] : c_database_base::answer_field(type);
}

void c_game_shop_login::step() {
  if (sentinel_failed()) {
    f_info(kNoNetwork);
    return;
  }
  // Once a merge is under way the password check is not run again; another "arrived" would start a
  // second merge over the first.
  if (merge_ != Merge::none) return step_merge();
  switch (step_login(s_existids[1], typed_pw_)) {
    case Login::waiting: return;
    case Login::no_such_id: f_info(kNoSuchId); return;
    case Login::wrong_password: f_info(kWrongPassword); return;
    case Login::arrived: start_merge(read_value(kCoin)); return;
  }
}

// Adds the slot's coins to the balance just read and sends the sum. With 120 on the account and 30
// in the slot, s_existids[4] becomes "120" and balance_ "150"; the slot's own entry stays at 30
// until complete_login().
void c_game_shop_login::start_merge(const nlohmann::json& found) {
  Database* db = engine().services().db;
  if (!db) return f_info(kNoNetwork);
  DbResult read;
  read.ok = read.exists = !found.is_null();
  read.value = found;
  const int account = AccountRules::coins(read.text());
  s_existids[4] = std::to_string(account);  // the message shows the account's coins as read
  balance_ = std::to_string(AccountRules::add_coins(account, AccountRules::coins(prefs().get_text(keys::coin(p)))));
  // Each request gets a new handover, and the callback holds its own copy of it rather than the
  // panel. A late answer to an earlier request therefore never reaches the current one.
  merge_answer_ = {};
  // The condition is the exact JSON that was read, not the number parsed from it.
  db->root().child(s_dirname).child(s_existids[0]).child("coin").set_raw_if(
      found, nlohmann::json(balance_).dump(), [slot = merge_answer_](const DbResult& r) { slot.set(r); });
  merge_ = Merge::writing;
  ++merges_;
}

void c_game_shop_login::step_merge() {
  DbResult answer;
  if (!merge_answer_.take(answer)) return;
  // Nothing changes on this phone: the slot keeps its coins and stays logged out.
  if (!answer.ok) return f_info(kNoNetwork);
  if (merge_ == Merge::writing) {
    // A conflict answer carries the value that stood in the way, so the next try can start from it
    // without another read.
    if (answer.conflict) return merge_again(answer.value);
    merge_answer_ = {};
    engine().services().db->root().child(s_dirname).child(s_existids[0]).child("coin").get(
        [slot = merge_answer_](const DbResult& r) { slot.set(r); });
    merge_ = Merge::reading_back;
    return;
  }
  // balance_ is text, so the value read back must be the JSON string "150"; a number 150 would
  // count as different.
  if (answer.value != nlohmann::json(balance_)) return merge_again(answer.value);
  complete_login();
}

void c_game_shop_login::merge_again(const nlohmann::json& found) {
  // merges_ already counts the write that just failed, so a limit of 3 means three writes in all,
  // not three repeats.
  if (merges_ >= max_merges) return f_info(kNoNetwork);
  start_merge(found);
}

void c_game_shop_login::end_merge() {
  merge_ = Merge::none;
  merges_ = 0;
  merge_answer_ = {};
}

// The order matters: the slot's entries are stored first, f_info() then shows the result and
// resets the attempt, and f_string() last builds the status line from the stored entries.
void c_game_shop_login::complete_login() {
  PreferenceStore& prefs = this->prefs();
  const std::string id = s_existids[0];
  prefs.set_text(keys::id(p), id);
  AccountRules::set_slot_password(*engine().services().creds, p, typed_pw_);
  // Replaces the slot's coins instead of adding to them, since balance_ already includes them.
  prefs.set_text(keys::coin(p), balance_);
  prefs.set_text(keys::win(p), s_existids[5]);
  finish_login(id, typed_pw_);
  f_info(kLoginOk);
  f_string("login");
}

void c_game_shop_login::f_press_b_logout() {
  if (!AccountRules::logged_in(prefs(), p)) return;
  prefs().set_text(keys::win(p), "");
  // A login adds the slot's coins to the account, so coins left here would be added a second time
  // at the next login. The id stays stored, and start() shows it again.
  prefs().set_text(keys::coin(p), "0");
  AccountRules::forget_slot_password(*engine().services().creds, p);
  f_string("Log Out Successful");
  Label::set(shop_coin(), "0");
}

// The argument is a key matched by its exact English text, even when the line shown is Korean; an
// unknown key empties the line.
void c_game_shop_login::f_string(const std::string& s) {
  PreferenceStore& prefs = this->prefs();
  const bool ko = korean();
  const std::string coin = prefs.get_text(keys::coin(p));
  std::string line;
  if (s == "login") {
    Label::set(shop_coin(), coin);
    line = "ID: [" + prefs.get_text(keys::id(p)) + "]  Coin: " + coin + (ko ? "  승패: " : "  Wins: ") +
           prefs.get_text(keys::win(p)) + (ko ? " 로그인되어 있음" : " Logged in");
  } else if (s == "Login is required") {
    line = ko ? "로그인이 필요합니다." : "Login is required";
  } else if (s == "Log Out Successful") {
    line = ko ? "로그아웃 성공." : "Log Out Successful";
  }
  Label::set(t_id_info, line);
}

void c_game_shop_login::f_info(int message) {
  // Indexed by Message, so the order must follow that enum, and kNoNetwork must stay its last
  // value for the range check below.
  static const AccountTexts::Message messages[] = {AccountTexts::no_such_id, AccountTexts::login_ok,
                                                   AccountTexts::wrong_password, AccountTexts::duplicate_login,
                                                   AccountTexts::no_network};
  if (message >= 0 && message <= kNoNetwork && g_info) {
    g_info->set_active(true);
    Label::set(g_info->find("t_info"), AccountTexts::text(messages[message], korean(), {}, s_existids[4],
                                                          s_existids[5]));
  }
  // Runs even when there is no panel to show the message on. It comes after the text is built,
  // because the text uses s_existids.
  f_reset_val();
  end_merge();
}

void c_game_shop_login::f_press_b_info_ok() {
  if (g_info) g_info->set_active(false);
}

void c_game_shop_login::f_press_b_account() {
  if (!g_form) return;
  g_form->set_active(!g_form->active);
  // Tests the state after the toggle: the keyboard is dealt with only when the form has just been
  // hidden.
  if (c_keyboard_con* k = keyboard(); k && !g_form->active) k->f_press_i_x();
}

SceneObject* c_game_shop_login::shop_coin() const {
  // Slot 1 looks below "g_shop1". The result is null when the shop or its coin label is absent.
  SceneObject* shop = find("g_shop" + std::to_string(p));
  return shop ? shop->find("t_coin") : nullptr;
}

}  // namespace pv
