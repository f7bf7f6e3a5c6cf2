/*
 * Runs account requests across frames without blocking. f_check_id starts a chain of two sentinel
 * reads, and f_read_data sends a request whose answer update() later moves into the matching
 * field. Once the second sentinel has answered, step_login checks the password, reads coin and
 * win, and reports the outcome; finish_login then writes the date and may queue a password hash.
 * Call f_reset_val before a new attempt, since flags and the password check persist between
 * frames.
 */
#include "online_screens/account/c_database_base.h"

#include "online_screens/account/AccountRules.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/online/Database.h"
#include "platform/online/Device.h"
#include "platform/online/PasswordHasher.h"
#include "kit/language/Language.h"

namespace pv {

c_database_base::c_database_base() {
  field("s_dirname", s_dirname);
  field("s_checkid0", s_checkid0);
  field("b_checkid0", b_checkid0);
  field("s_checkid1", s_checkid1);
  field("b_checkid1", b_checkid1);
  field("s_loginpw_load", s_loginpw_load);
  field("s_createpw", s_createpw);
  field("s_createnews", s_createnews);
  field("s_existids", s_existids);
  field("b_createjoongcheck", b_createjoongcheck);
  field("b_existcheck", b_existcheck);
}

void c_database_base::update() {
  // Answers are taken first so that the sentinels and the derived step() see this frame's results.
  take_answers();
  step_sentinels();
  step_upgrades();
  step();
}

Database* c_database_base::database() const {
  Database* db = engine().services().db;
  if (!db) log_line(class_name() + ": no database client; nothing is read or written");
  return db;
}

PasswordHasher* c_database_base::hasher() const {
  PasswordHasher* h = engine().services().passwords;
  if (!h) log_line(class_name() + ": no password hasher; passwords cannot be checked");
  return h;
}

std::string c_database_base::now_text() const {
  Device* device = engine().services().device;
  return device ? device->datetime_text() : std::string();
}

bool c_database_base::korean() const { return Language::korean(prefs()); }

void c_database_base::f_check_id(const std::string& name0, const std::string& name1) {
  if (name0 == AccountRules::sentinel0) {
    s_checkid0.clear();
    b_checkid0 = false;
    // Forgetting first gives the read a fresh slot, so a late answer to an earlier sentinel read
    // cannot pass for this one.
    forget(kSentinel0);
    f_read_data(name0, name1, kSentinel0);
  } else if (name0 == AccountRules::sentinel1) {
    s_checkid1.clear();
    b_checkid1 = false;
    forget(kSentinel1);
    f_read_data(name0, name1, kSentinel1);
  }
}

// An empty name1 reads the whole record. Results of an earlier read of the same type stay set
// until forget() clears them.
void c_database_base::f_read_data(const std::string& name0, const std::string& name1, int type) {
  Database* db = database();
  if (!db || type < 0 || type >= kReadTypes) return;
  DbRef ref = db->root().child(s_dirname).child(name0);
  if (!name1.empty()) ref = ref.child(name1);
  // The handler holds its own copy of the slot: it may run on the client's thread, after a
  // reset has given this controller a fresh slot (the answer then goes nowhere).
  Handover<Answer> slot = answers_[type];
  asked_[type] = true;
  ref.get([slot](const DbResult& r) {
    const bool found = r.ok && r.exists;
    slot.set({r.ok, found, found ? r.text() : std::string(), found ? r.value : nlohmann::json()});
  });
}

void c_database_base::f_write_over(const std::string& id, const std::string& sub, const std::string& value) {
  if (Database* db = database()) db->root().child(s_dirname).child(id).child(sub).set(value);
}

std::string* c_database_base::answer_field(int type) {
  switch (type) {
    case kSentinel0: return &s_checkid0;
    case kSentinel1: return &s_checkid1;
    case kCreatePw: return &s_createpw;
    case kLoginPw: return &s_loginpw_load;
    case kCoin: return &s_existids[4];
    case kWin: return &s_existids[5];
    default: return nullptr;
  }
}

void c_database_base::take_answers() {
  for (int type = 0; type < kReadTypes; ++type) {
    Answer answer;
    if (!answers_[type].take(answer)) continue;
    asked_[type] = false;
    // A failure leaves the field and arrived_ untouched, so a login waiting for it keeps waiting
    // and the caller has to ask read_failed. An absent value does count as arrived and empties its
    // field.
    if (!answer.ok) {
      log_line("failed");
      failed_[type] = true;
      continue;
    }
    arrived_[type] = true;
    found_[type] = answer.exists;
    values_[type] = std::move(answer.value);
    if (std::string* field = answer_field(type)) *field = answer.text;
  }
}

bool c_database_base::awaiting() const {
  for (bool a : asked_)
    if (a) return true;
  return (verify_ && !verify_->ready()) || !upgrades_.empty();
}

void c_database_base::forget(int type) {
  answers_[type] = {};  // a fresh slot: an answer still on its way goes nowhere
  failed_[type] = found_[type] = arrived_[type] = asked_[type] = false;
  values_[type] = nullptr;
}

void c_database_base::step_sentinels() {
  // The flag lets this fire once. f_check_id clears s_checkid1, so the test below cannot pass on
  // an old answer.
  if (!b_checkid0 && !s_checkid0.empty()) {
    b_checkid0 = true;
    f_check_id(AccountRules::sentinel1, "pw");
  }
  if (!b_checkid1 && !s_checkid1.empty()) b_checkid1 = true;
}

c_database_base::Check c_database_base::check_password(const std::string& stored, const std::string& typed) {
  if (!PasswordHasher::is_hash(stored)) {
    // Remembered so that finish_login knows the stored value was clear text and needs a hash.
    clear_text_match_ = stored == typed;
    return clear_text_match_ ? Check::match : Check::mismatch;
  }
  // One check is started and kept until a reset; later calls return its result even if they pass
  // other texts.
  if (!verify_) {
    PasswordHasher* h = hasher();
    if (!h) return Check::mismatch;
    verify_ = h->verify(stored, typed);
  }
  if (!verify_->ready()) return Check::pending;
  return verify_->value() ? Check::match : Check::mismatch;
}

c_database_base::Login c_database_base::step_login(const std::string& stored, const std::string& typed) {
  if (b_checkid1 && !b_existcheck) {
    Check check = stored.empty() ? Check::mismatch : check_password(stored, typed);
    if (check == Check::pending) return Login::waiting;
    // Set only after the check has settled, so a pending one is polled again next frame. A refusal
    // is returned once; later calls report waiting, as coin and win were never read.
    b_existcheck = true;
    if (stored.empty()) return Login::no_such_id;
    if (check == Check::mismatch) return Login::wrong_password;
    f_read_data(s_existids[0], "coin", kCoin);
    f_read_data(s_existids[0], "win", kWin);
  }
  if (s_existids[0].empty() || !arrived_[kCoin] || !arrived_[kWin]) return Login::waiting;
  // Running this again changes nothing: "007" becomes "7" and then stays, and an absent coin
  // becomes "0".
  s_existids[4] = std::to_string(AccountRules::coins(s_existids[4]));
  s_existids[5] = AccountRules::win_record(s_existids[5]);
  return Login::arrived;
}

void c_database_base::finish_login(const std::string& id, const std::string& typed) {
  f_write_over(id, "date", now_text());
  if (!clear_text_match_) return;
  if (PasswordHasher* h = hasher()) upgrades_.push_back({id, h->hash(typed)});
}

void c_database_base::step_upgrades() {
  // erase returns the next element, so the iterator advances by hand only when a hash is not
  // ready.
  for (auto it = upgrades_.begin(); it != upgrades_.end();) {
    if (!it->hash.ready()) {
      ++it;
      continue;
    }
    std::string hash = it->hash.value();
    // An empty result means hashing failed; writing it would wipe the stored password.
    if (hash.empty()) log_line("accounts: the password of " + it->id + " stays as it was (hashing failed)");
    else f_write_over(it->id, "pw", hash);
    it = upgrades_.erase(it);
  }
}

// Leaves upgrades_ alone, so a hash still being made for an earlier login is written after the
// reset, and awaiting() stays true until then.
void c_database_base::f_reset_val() {
  s_checkid0.clear();
  s_checkid1.clear();
  b_checkid0 = b_checkid1 = false;
  s_loginpw_load.clear();
  s_createpw.clear();
  b_createjoongcheck = b_existcheck = false;
  s_createnews.assign(6, "");
  s_existids.assign(6, "");
  for (int type = 0; type < kReadTypes; ++type) forget(type);
  verify_.reset();
  clear_text_match_ = false;
}

}  // namespace pv
