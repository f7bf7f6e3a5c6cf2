#pragma once
#include <cstddef>
#include <string>

namespace pv {

class CredentialStore;
class PreferenceStore;

// What every account flow agrees on: the branch, the sentinel IDs, which IDs and passwords
// may be sent at all, the new record's text, a slot's coins and password.
class AccountRules {
public:
  static constexpr const char* user_branch = "quorvel_user";
  static constexpr const char* sentinel0 = "ztest0";
  static constexpr const char* sentinel1 = "ztest1";
  static constexpr size_t max_id = 20;
  static constexpr size_t max_password = 32;

  // Non-empty, at most 20 characters and not a sentinel; a password of 1 to 32 characters.
  static bool acceptable(const std::string& id, const std::string& password);
  // The record in one piece: "pw", "pid", "date", "coin", "win" in that order, no spaces.
  static std::string record_text(const std::string& pw_hash, const std::string& pid,
                                 const std::string& date, const std::string& coin, const std::string& win);
  // A balance as every coin count keeps it: decimal digits, held at 2,147,483,647; empty (a
  // key written as another kind), negative or anything else is 0.
  static int coins(const std::string& text);
  // The sum of two balances, held at the same limit.
  static int add_coins(int a, int b);
  // A win record "wins/losses" in digits as it is; anything else (a number another client
  // wrote) reads "0/0".
  static std::string win_record(const std::string& text);
  static bool logged_in(PreferenceStore& prefs, int slot);

  // The slot's password lives in the credential store; one left in the plain store under the
  // same name is moved there on first read.
  static std::string slot_password(CredentialStore& creds, PreferenceStore& prefs, int slot);
  static void set_slot_password(CredentialStore& creds, int slot, const std::string& password);
  static void forget_slot_password(CredentialStore& creds, int slot);
};

// One asterisk per character (a UTF-8 sequence counts once).
std::string masked(const std::string& text);
// The text without its last character (a whole UTF-8 sequence).
std::string without_last(const std::string& text);

}  // namespace pv
