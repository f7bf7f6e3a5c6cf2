/*
 * These tests check how settings decide which database the game gets. An address on this machine
 * or one using https leads to the REST client, while plain http to another host needs an explicit
 * setting and otherwise falls back to the embedded database.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "platform/engine/Log.h"
#include "platform/online/DatabaseFactory.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/online/RestDatabase.h"

namespace pv {
namespace {

std::string joined_log() {
  std::string out;
  for (const auto& line : test::drain_log()) out += line + "\n";
  return out;
}

TEST(DatabaseFactory, TellsAddressesOnThisMachineApart) {
  struct Case {
    const char* url;
    bool loopback;
  };
  const Case cases[] = {
      {"http://127.0.0.1:5000", true},      {"http://localhost/db", true},   {"http://[::1]:9000", true},
      {"http://127.8.9.10", true},          {"http://user@127.0.0.1:1", true},
      {"http://10.0.0.1:5000", false},      {"http://db.example.org", false},
      {"http://127.0.0.1.example.org", false}, {"http://localhost.example.org", false},
      {"http://evil@example.org", false},   {"http://127.0.0.256", false},   {"http://1270.0.0.1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(DatabaseFactory::is_loopback_url(c.url), c.loopback) << c.url;
}

TEST(DatabaseFactory, PlainHttpOffThisMachineIsRefusedUnlessAllowed) {
  test::TempDir dir;
  test::drain_log();
  Settings s;
  s.db_url = "http://db.example.org";
  s.db_auth = "token-123";
  auto refused = DatabaseFactory::make_database(s, dir.path(), true);
  EXPECT_NE(dynamic_cast<EmbeddedDatabase*>(refused.get()), nullptr);
  std::string log = joined_log();
  EXPECT_NE(log.find("plain-http"), std::string::npos);
  // The refusal is logged, but the access token must not appear in the log.
  EXPECT_EQ(log.find("token-123"), std::string::npos);

  s.db_allow_plain_http = true;
  auto allowed = DatabaseFactory::make_database(s, dir.path(), true);
  EXPECT_NE(dynamic_cast<RestDatabase*>(allowed.get()), nullptr);
  // Allowing plain http still leaves a warning in the log.
  EXPECT_NE(joined_log().find("warning"), std::string::npos);

  s.db_allow_plain_http = false;
  for (const char* ok : {"https://db.example.org", "http://127.0.0.1:5000"}) {
    s.db_url = ok;
    auto rest = DatabaseFactory::make_database(s, dir.path(), true);
    EXPECT_NE(dynamic_cast<RestDatabase*>(rest.get()), nullptr) << ok;
  }
}

}  // namespace
}  // namespace pv
