/*
 * Carries out account creation and login as a sequence of polled steps. f_write_new_ready and
 * f_login note the input, start the reads and return; step() later turns arrived answers into the
 * next request, the slot 0 preferences or a message. A creation moves through creation_, and its
 * write and read-back both answer into record_answer_. The typed password must outlive these
 * steps, because the hash, the login check and the stored slot all take it from typed_pw_, so
 * clear_typed comes last in each flow that finishes.
 */
#include "online_screens/account/c_database_id.h"

#include "online_screens/account/AccountRules.h"
#include "online_screens/account/AccountTexts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/online/Database.h"
#include "platform/online/PasswordHasher.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_database_id::c_database_id() {
  field("g_info", g_info);
  handler("f_press_b_info_ok", [this] { f_press_b_info_ok(); });
}

void c_database_id::start() {
  f_start();
  if (g_info) g_info->set_active(false);
  else log_line("c_database_id: no popup \"g_info\"; messages are not shown");
}

void c_database_id::f_start() {
  if (!engine().services().db) log_line("c_database_id: no database client; accounts are unavailable");
}

void c_database_id::f_write_new_ready(const std::string& id, const std::string& pw0, const std::string& pid,
                                      const std::string& date, const std::string& coin,
                                      const std::string& win) {
  if (!AccountRules::acceptable(id, pw0)) return;
  f_reset_val();
  clear_typed();
  b_existcheck = true;
  s_createnews = {id, "", pid, date, coin, win};
  typed_pw_ = pw0;
  creation_ = Creation::checking;
  f_check_id(AccountRules::sentinel0, "pw");
  f_read_data(id, "", kCreatePw);  // the whole record: any value there is an account
}

void c_database_id::f_login(const std::string& id, const std::string& pw) {
  if (!AccountRules::acceptable(id, pw)) return;
  f_reset_val();
  clear_typed();
  // Makes step_creation return at its first line, so the answers of a login are handled by
  // step_existing alone.
  b_createjoongcheck = true;
  s_existids[0] = id;
  typed_pw_ = pw;
  f_check_id(AccountRules::sentinel0, "pw");
  f_read_data(id, "pw", kLoginPw);
}

void c_database_id::step() {
  if (sentinel_failed()) {
    f_info(kNoNetwork);
    return;
  }
  step_creation();
  step_existing();
}

void c_database_id::step_creation() {
  if (!b_checkid1 || b_createjoongcheck) return;
  if (creation_ != Creation::checking) return step_new_record();
  // The duplicate check could not be read: an account we cannot see is never overwritten.
  if (read_failed(kCreatePw)) return finish_creation(kNoNetwork);
  if (read_found(kCreatePw)) return finish_creation(kExistId);
  PasswordHasher* h = hasher();
  if (!h) return finish_creation(-1);
  // The hash is started once, in the first step after the ID is found free. Later steps find
  // new_hash_ set and poll the same task until it is ready, so the screen does not wait inside
  // this call.
  if (!new_hash_) new_hash_ = h->hash(typed_pw_);
  if (!new_hash_->ready()) return;
  s_createnews[1] = new_hash_->value();
  if (s_createnews[1].empty()) return finish_creation(-1);
  f_write_new(s_createnews[1]);
  creation_ = Creation::writing;
}

// Serves both phases after the duplicate check. Nothing moves until record_answer_ holds an
// answer, and a failed request ends the creation with the network message. The preferences are
// filled only after the read-back matches, so a write that was merely acknowledged does not yet
// log slot 0 in.
void c_database_id::step_new_record() {
  DbResult answer;
  if (!record_answer_.take(answer)) return;
  if (!answer.ok) return finish_creation(kNoNetwork);
  if (creation_ == Creation::writing) {
    if (answer.conflict) return finish_creation(kExistId);
    read_back();
    creation_ = Creation::reading_back;
    return;
  }
  if (!ours(answer.value)) return finish_creation(kExistId);
  f_prefsid();
  finish_creation(kCreated);
}

// -1: the flow ends with no message (the password could not be hashed).
void c_database_id::finish_creation(int info) {
  // f_info itself ends in f_reset_val, so both branches reset the state; the message needs the new
  // ID and is therefore built before that.
  if (info >= 0) f_info(info);
  else f_reset_val();
  clear_typed();
  creation_ = Creation::checking;
  // Set after the reset, so that step_creation stays idle once this creation has ended.
  b_createjoongcheck = true;
}

// A missing field, or one that is not text, counts as "". The test for a non-empty hash is needed
// for that reason: without it, a record lacking "pw" would match an empty hash.
bool c_database_id::ours(const nlohmann::json& record) const {
  auto text = [&](const char* name) {
    return record.is_object() && record.contains(name) && record[name].is_string() ? record[name].get<std::string>()
                                                                                    : std::string();
  };
  return !s_createnews[1].empty() && text("pid") == s_createnews[2] && text("pw") == s_createnews[1];
}

// The preferences must be written before f_info, which resets the state that s_existids belongs
// to, and before clear_typed, which wipes the password stored for slot 0.
void c_database_id::step_existing() {
  switch (step_login(s_loginpw_load, typed_pw_)) {
    case Login::waiting: return;
    case Login::no_such_id: f_info(kNoSuchId); return;
    case Login::wrong_password: f_info(kWrongPassword); return;
    case Login::arrived: break;
  }
  const std::string id = s_existids[0];
  prefs().set_text(keys::id(0), id);
  AccountRules::set_slot_password(*engine().services().creds, 0, typed_pw_);
  prefs().set_text(keys::coin(0), s_existids[4]);
  prefs().set_text(keys::win(0), s_existids[5]);
  prefs().set_text(keys::auto0, toggle_on("to_exist") ? "1" : "0");
  finish_login(id, typed_pw_);
  f_info(kLoginOk);
  clear_typed();
}

void c_database_id::f_write_new(const std::string& pw_hash) {
  Database* db = engine().services().db;
  if (!db) return;
  const auto& n = s_createnews;
  // A fresh slot for each request: the callback keeps its own copy, so a late answer to an earlier
  // request lands in the old slot and is not taken for this one.
  record_answer_ = {};
  // The nullptr is the expected present value: the record is written only where none exists, and a
  // refusal comes back as answer.conflict.
  db->root().child(s_dirname).child(n[0]).set_raw_if(nullptr, AccountRules::record_text(pw_hash, n[2], n[3], n[4], n[5]),
                                                    [slot = record_answer_](const DbResult& r) { slot.set(r); });
}

void c_database_id::read_back() {
  Database* db = engine().services().db;
  if (!db) return;
  record_answer_ = {};
  db->root().child(s_dirname).child(s_createnews[0]).get([slot = record_answer_](const DbResult& r) { slot.set(r); });
}

void c_database_id::f_prefsid() {
  prefs().set_text(keys::id(0), s_createnews[0]);
  AccountRules::set_slot_password(*engine().services().creds, 0, typed_pw_);
  prefs().set_text(keys::coin(0), "0");
  prefs().set_text(keys::win(0), "0/0");
  prefs().set_text(keys::auto0, toggle_on("to_new") ? "1" : "0");
}

// The table is indexed by Info, so its order must follow the enum: kNoSuchId is 2 and picks the
// third entry, no_such_id. A type outside 0 to 5, or a missing popup, shows nothing, yet the reset
// still runs.
void c_database_id::f_info(int type) {
  static const AccountTexts::Message messages[] = {AccountTexts::exist_id, AccountTexts::created,
                                                   AccountTexts::no_such_id, AccountTexts::login_ok,
                                                   AccountTexts::wrong_password, AccountTexts::no_network};
  if (type >= 0 && type <= kNoNetwork && g_info) {
    g_info->set_active(true);
    Label::set(g_info->find("t_info"),
               AccountTexts::text(messages[type], korean(), s_createnews[0], s_existids[4], s_existids[5]));
  }
  f_reset_val();
}

void c_database_id::f_press_b_info_ok() {
  if (g_info) g_info->set_active(false);
}

bool c_database_id::toggle_on(const char* name) const {
  SceneObject* toggle = find(name);
  return toggle && toggle->widget && toggle->widget->on;
}

void c_database_id::clear_typed() {
  // Overwrites the characters first, since clear() alone only needs to set the length to zero.
  typed_pw_.assign(typed_pw_.size(), '\0');
  typed_pw_.clear();
  // Without this, the next creation would find new_hash_ set and store the hash of the previous
  // password.
  new_hash_.reset();
}

}  // namespace pv
