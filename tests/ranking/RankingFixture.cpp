/*
 * Puts a database that fails on demand between the app and its own one, and gives the ranking
 * tests helpers to seed data, open a screen, run frames and look at what is shown. The screens'
 * requests go through `flaky`, which counts reads and may fail them, while db_put and db_get go
 * straight to `real`, so seeding and checking neither fail nor count. A test seeds first, opens
 * the screen, then runs frames so that the requests are answered.
 */
#include "RankingFixture.h"

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {

namespace {

std::string slash(const std::vector<std::string>& path) {
  std::string s;
  for (const auto& p : path) s += (s.empty() ? "" : "/") + p;
  return s;
}

DbCallback failing(DbCallback done) {
  return [done](const DbResult&) {
    if (done) done(DbResult{});
  };
}

}  // namespace

// A read is counted before the failure check, so failed ones count too. With fail_reads at 2 the
// first two reads of the path fail and the third gets the real answer.
void FlakyDatabase::get(const std::vector<std::string>& path, DbCallback done) {
  std::string p = slash(path);
  ++reads[p];
  auto it = fail_reads.find(p);
  if (it != fail_reads.end() && it->second > 0) {
    --it->second;
    // Failed like a lost connection, still answered in order with the other requests.
    inner_.get(path, failing(std::move(done)));
    return;
  }
  inner_.get(path, std::move(done));
}

void FlakyDatabase::put(const std::vector<std::string>& path, const nlohmann::json& value, DbCallback done) {
  // The write is sent on as a read whose answer is replaced, so nothing is stored and the callback
  // still waits its turn. It calls inner_ directly, so `reads` does not count it.
  if (fail_writes) return inner_.get(path, failing(std::move(done)));
  inner_.put(path, value, std::move(done));
}

void FlakyDatabase::put_raw(const std::vector<std::string>& path, const std::string& json_text, DbCallback done) {
  if (fail_writes) return inner_.get(path, failing(std::move(done)));
  inner_.put_raw(path, json_text, std::move(done));
}

void FlakyDatabase::put_raw_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                               const std::string& json_text, DbCallback done) {
  if (fail_writes) return inner_.get(path, failing(std::move(done)));
  inner_.put_raw_if(path, expected, json_text, std::move(done));
}

RankingFixture::RankingFixture() {
  real = t.engine().services().db;
  flaky = std::make_unique<FlakyDatabase>(*real);
  t.engine().services().db = flaky.get();
  t.cmd({{"cmd", "date"}, {"value", today}});
  t.cmd({{"cmd", "set_device_id"}, {"value", me}});
  db_put("quorvel_rank/1_date", period);
}

// `flaky` is declared after `t` and so destroyed before it; without this the app would hold a
// pointer to a dead database while it shuts down.
RankingFixture::~RankingFixture() { t.engine().services().db = real; }

void RankingFixture::db_put(const std::string& path, const nlohmann::json& value) {
  ASSERT_TRUE(real->write_now(path, value)) << path;
}

nlohmann::json RankingFixture::db_get(const std::string& path) {
  nlohmann::json v;
  EXPECT_TRUE(real->read_now(path, v)) << path;
  return v;
}

// Throws if an element is not a string, so lists with foreign elements are read with db_get
// instead.
std::vector<std::string> RankingFixture::stored(const std::string& game, const std::string& list) {
  std::vector<std::string> out;
  nlohmann::json v = db_get("quorvel_rank/" + game + "/" + list + "/rank");
  if (v.is_array())
    for (const auto& e : v) out.push_back(e.get<std::string>());
  return out;
}

void RankingFixture::seed_ranking(const std::string& game, const std::vector<std::string>& entries,
                                  const std::vector<std::string>& fame) {
  std::string base = "quorvel_rank/" + game + "/";
  // The same date as 1_date, so loading keeps these lists; a different one would empty them.
  db_put(base + "date_rank", period);
  db_put(base + "stage", "7");
  db_put(base + "max", std::to_string(entries.size()));
  db_put(base + "max_h", std::to_string(fame.size()));
  db_put(base + "z_rank", {{"rank", entries}});
  db_put(base + "z_rank_h", {{"rank", fame}});
}

void RankingFixture::open(const std::string& screen, const std::string& game, const std::string& lang) {
  PreferenceStore& prefs = *t.engine().services().prefs;
  prefs.set_text("nametogo", game);
  prefs.set_text("lang", lang);
  ASSERT_TRUE(t.engine().open_screen_now(screen));
}

// Checks before the first frame and once more after the last, so a condition that already holds
// costs no frame.
bool RankingFixture::frames_until(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    t.frames(1);
  }
  return done();
}

std::string RankingFixture::label(const std::string& path) {
  SceneObject* o = t.find(path);
  return o ? o->display_text() : "<missing " + path + ">";
}

bool RankingFixture::shown(const std::string& path) {
  SceneObject* o = t.find(path);
  return o && o->active_in_hierarchy();
}

void RankingFixture::press(const std::string& path) {
  SceneObject* o = t.find(path);
  ASSERT_TRUE(o) << path;
  ASSERT_TRUE(t.engine().widgets().press(*o)) << path;
}

int RankingFixture::pref_int(const std::string& key) { return t.engine().services().prefs->get_int(key); }
std::string RankingFixture::pref_text(const std::string& key) { return t.engine().services().prefs->get_text(key); }

// Takes the number before the first comma, so "12,5" gives 12; empty content or content that is
// not text gives -999.
int RankingFixture::hearts() {
  nlohmann::json answer = t.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}});
  std::string text = answer["content"].is_string() ? answer["content"].get<std::string>() : "";
  return text.empty() ? -999 : std::stoi(text.substr(0, text.find(',')));
}

// The device comes last in the text although it is the fourth argument, as in
// 850;150;abc;20200305;20200301;device-me.
std::string entry(int score, int result, const std::string& nick, const std::string& device,
                  const std::string& day, const std::string& period) {
  return std::to_string(score) + ";" + std::to_string(result) + ";" + nick + ";" + day + ";" + period + ";" + device;
}

}  // namespace pv::test
