/*
 * Holds the stateless rules for account data: which credentials may be sent, how a record is
 * written, and how coin and win texts are normalised. Slot passwords go through the credential
 * store, with the preference store as the fallback on reading. The text helpers at the end treat a
 * UTF-8 sequence as one character.
 */
#include "online_screens/account/AccountRules.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/store/CredentialStore.h"
#include "platform/store/PreferenceStore.h"
#include "kit/storage/PrefKeys.h"

namespace pv {

namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool digits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

bool AccountRules::acceptable(const std::string& id, const std::string& password) {
  return !id.empty() && id.size() <= max_id && id != sentinel0 && id != sentinel1 && !password.empty() &&
         password.size() <= max_password;
}

std::string AccountRules::record_text(const std::string& pw_hash, const std::string& pid,
                                      const std::string& date, const std::string& coin,
                                      const std::string& win) {
  // The ordered type keeps the keys as inserted; the plain json type would sort them by name.
  nlohmann::ordered_json record;
  record["pw"] = pw_hash;
  record["pid"] = pid;
  record["date"] = date;
  record["coin"] = coin;
  record["win"] = win;
  return record.dump();
}

int AccountRules::coins(const std::string& text) {
  if (!digits(text)) return 0;
  long long value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Capped inside the loop, so even a very long digit string cannot overflow: "99999999999"
    // returns 2147483647.
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  }
  return static_cast<int>(value);
}

int AccountRules::add_coins(int a, int b) {
  return static_cast<int>(std::min<long long>(static_cast<long long>(a) + b, std::numeric_limits<int>::max()));
}

std::string AccountRules::win_record(const std::string& text) {
  const size_t slash = text.find('/');
  // An empty side or a second slash fails the digit test, so "3/", "/2" and "1/2/3" all read
  // "0/0".
  if (slash == std::string::npos || !digits(text.substr(0, slash)) || !digits(text.substr(slash + 1))) return "0/0";
  return text;
}

bool AccountRules::logged_in(PreferenceStore& prefs, int slot) {
  return prefs.get_text(keys::win(slot)).find('/') != std::string::npos;
}

std::string AccountRules::slot_password(CredentialStore& creds, PreferenceStore& prefs, int slot) {
  std::string value = creds.get(keys::pw(slot));
  if (value.empty() && prefs.kind(keys::pw(slot)) == PrefKind::text) {
    std::string plain = prefs.get_text(keys::pw(slot));
    if (!plain.empty()) {
      // The credential store is written before the plain copy is blanked, so a stop between the
      // two leaves the password in both places instead of neither.
      creds.set(keys::pw(slot), plain);
      prefs.set_text(keys::pw(slot), "");
      value = plain;
    }
  }
  return value;
}

void AccountRules::set_slot_password(CredentialStore& creds, int slot, const std::string& password) {
  creds.set(keys::pw(slot), password);
}

void AccountRules::forget_slot_password(CredentialStore& creds, int slot) { creds.remove(keys::pw(slot)); }

std::string masked(const std::string& text) {
  std::string stars;
  for (char c : text)
    if (!continuation(c)) stars += '*';
  return stars;
}

// Steps back over continuation bytes and cuts before the lead byte: "aé" is 3 bytes, end moves
// from 3 to 2, and 1 byte is kept. Empty text stays empty.
std::string without_last(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && continuation(text[end - 1])) --end;
  return text.substr(0, end > 0 ? end - 1 : 0);
}

}  // namespace pv
