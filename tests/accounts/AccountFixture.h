#pragma once
#include <string>

#include <gtest/gtest.h>

#include "platform/online/SodiumPasswordHasher.h"
#include "support/TestApp.h"

namespace pv::test {

// A headless app with the real screens, a cheap password hash and helpers that type on the
// on-screen keyboards the way a player does.
class AccountFixture : public ::testing::Test {
protected:
  explicit AccountFixture(bool memory_stores = true);

  void open(const std::string& screen);
  void frames(int n = 12) { t.frames(n); }
  // Taps a button by name or slash path and expects the tap to land.
  void press(const std::string& path);
  // Presses a field's button, then the keys spelling `text` on the keyboard under `pad`
  // ("key0" or "g_player_login1/key0"): letters with shift for capitals, digits through "123".
  void type(const std::string& field, const std::string& text, const std::string& pad = "key0");
  std::string text(const std::string& path);
  bool shown(const std::string& path);

  nlohmann::json db(const std::string& path);
  void db_put(const std::string& path, const nlohmann::json& value);
  // An account as a record in the user branch.
  void put_account(const std::string& id, const std::string& pw, const std::string& coin, const std::string& win);
  PreferenceStore& prefs() { return *t.engine().services().prefs; }
  CredentialStore& creds() { return *t.engine().services().creds; }
  bool verifies(const std::string& stored, const std::string& password);

  TestApp t;
  SodiumPasswordHasher hasher{1, 8, true};
};

}  // namespace pv::test
