#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "online_screens/RankEntry.h"
#include "platform/online/Database.h"
#include "support/TestApp.h"

namespace pv::test {

// A database in front of the app's own that fails chosen requests and counts the reads of
// each path, to show what the screens do with failures and how often they ask.
class FlakyDatabase : public Database {
public:
  explicit FlakyDatabase(Database& inner) : inner_(inner) {}
  void get(const std::vector<std::string>& path, DbCallback done) override;
  void put(const std::vector<std::string>& path, const nlohmann::json& value, DbCallback done) override;
  void put_raw(const std::vector<std::string>& path, const std::string& json_text, DbCallback done) override;
  void put_raw_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                  const std::string& json_text, DbCallback done) override;
  void pump() override { inner_.pump(); }
  void set_offline(bool offline) override { inner_.set_offline(offline); }
  bool offline() const override { return inner_.offline(); }
  bool read_now(const std::string& p, nlohmann::json& out) override { return inner_.read_now(p, out); }
  bool write_now(const std::string& p, const nlohmann::json& v) override { return inner_.write_now(p, v); }

  std::map<std::string, int> fail_reads;  // slash path → reads still to fail
  bool fail_writes = false;
  std::map<std::string, int> reads;  // slash path → reads asked

private:
  Database& inner_;
};

// An entry's text as the database holds it.
std::string entry(int score, int result, const std::string& nick, const std::string& device,
                  const std::string& day = "20200301", const std::string& period = "20200301");

// The app with the built-in screens, a fixed device and date, and the flaky database in front.
class RankingFixture : public ::testing::Test {
protected:
  RankingFixture();
  ~RankingFixture() override;

  void db_put(const std::string& path, const nlohmann::json& value);
  nlohmann::json db_get(const std::string& path);
  // The game's ranking (or hall of fame) as stored, each entry's text.
  std::vector<std::string> stored(const std::string& game, const std::string& list = "z_rank");
  void seed_ranking(const std::string& game, const std::vector<std::string>& entries,
                    const std::vector<std::string>& fame = {});
  void open(const std::string& screen, const std::string& game, const std::string& lang = "eng");
  // Frames until `done` holds, at most `limit`; false if it never did.
  bool frames_until(const std::function<bool()>& done, int limit = 600);
  std::string label(const std::string& path);
  bool shown(const std::string& path);
  void press(const std::string& path);
  int pref_int(const std::string& key);
  std::string pref_text(const std::string& key);
  int hearts();

  TestApp t;
  std::unique_ptr<FlakyDatabase> flaky;
  Database* real = nullptr;
  const std::string today = "20200305";
  const std::string period = "20200301";
  const std::string me = "device-me";
};

}  // namespace pv::test
