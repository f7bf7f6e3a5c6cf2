/*
 * Fills the menu's account line from the preferences at once, then refreshes it if the stored
 * login is confirmed. start() issues the reads and step() waits for their outcome, with
 * s_existids[0] marking the login under way. Every outcome that ends the wait goes through
 * f_reset_val.
 */
#include "online_screens/account/c_database_main.h"

#include "online_screens/account/AccountRules.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

c_database_main::c_database_main() {
  field("t_id", t_id);
  field("t_coinwin", t_coinwin);
}

void c_database_main::start() {
  PreferenceStore& p = prefs();
  if (p.get_text(keys::auto0) == "1" || AccountRules::logged_in(p, 0)) {
    show(p.get_text(keys::id(0)), p.get_text(keys::coin(0)), p.get_text(keys::win(0)));
    if (p.get_int(keys::start) != 0) return;
    // Set before the stored password is examined, so an unacceptable ID or password also uses up
    // the one check.
    p.set_int(keys::start, 1);
    const std::string id = p.get_text(keys::id(0));
    typed_pw_ = AccountRules::slot_password(*engine().services().creds, p, 0);
    if (!AccountRules::acceptable(id, typed_pw_)) return;
    s_existids[0] = id;
    f_check_id(AccountRules::sentinel0, "pw");
    f_read_data(id, "pw", kLoginPw);
    return;
  }
  const bool ko = korean();
  Label::set(t_id, ko ? "기본(로그인필요)" : "Default(Login required)");
  Label::set(t_coinwin, "Coin:0 Win:0");
  // The placeholder is stored as well as shown, in the language in use now, so readers of slot 0
  // find a name and zero counts instead of leftovers.
  p.set_text(keys::id(0), ko ? "기본" : "Default");
  p.set_text(keys::coin(0), "0");
  p.set_text(keys::win(0), "0");
}

void c_database_main::step() {
  if (sentinel_failed()) {
    f_reset_val();
    return;
  }
  Login login = step_login(s_loginpw_load, typed_pw_);
  if (login == Login::waiting) return;
  if (login != Login::arrived) {
    f_reset_val();
    return;
  }
  prefs().set_text(keys::coin(0), s_existids[4]);
  prefs().set_text(keys::win(0), s_existids[5]);
  finish_login(s_existids[0], typed_pw_);
  show(s_existids[0], s_existids[4], s_existids[5]);
  // Comes last because the preferences, finish_login and show all read s_existids.
  f_reset_val();
}

// A failed sentinel still asks for frames, because step() has to run once more to reset the state.
bool c_database_main::wants_frames() const { return awaiting() || sentinel_failed() || !s_existids[0].empty(); }

void c_database_main::show(const std::string& id, const std::string& coin, const std::string& win) {
  Label::set(t_id, id);
  Label::set(t_coinwin, "Coin:" + coin + " Win:" + win);
}

}  // namespace pv
