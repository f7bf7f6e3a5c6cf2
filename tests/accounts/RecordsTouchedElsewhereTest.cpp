// Account records that another phone or another client has touched: a record of any shape
// is an account, an ID written by another phone in the middle of a creation is not ours,
// coins stay inside the count every coin keeps and an odd win record reads "0/0".
#include "AccountFixture.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/PreferenceStore.h"
#include "support/ForwardingDatabase.h"

namespace pv::test {
namespace {

using nlohmann::json;

class RecordsTouchedElsewhere : public AccountFixture {
protected:
  RecordsTouchedElsewhere() : front(*t.engine().services().db) { t.engine().services().db = &front; }
  ~RecordsTouchedElsewhere() override { t.engine().services().db = &front.inner(); }

  void create(const std::string& id) {
    open("login");
    type("b_newid", id);
    type("b_newpw0", "Pass1");
    type("b_newpw1", "Pass1");
    press("b_create");
    frames();
  }
  void shop_login(int n, const std::string& id) {
    const std::string panel = "g_player_login" + std::to_string(n);
    if (!shown(panel + "/b_id")) press(panel + "/b_account");
    type(panel + "/b_id", id, panel + "/key0");
    type(panel + "/b_pw", "Pass1", panel + "/key0");
    press(panel + "/b_login");
    frames();
  }
  std::string message(const std::string& popup = "g_info") {
    return shown(popup) ? text(popup + "/t_info") : "(no message)";
  }
  std::string hashed(const std::string& pw) {
    auto task = hasher.hash(pw);
    return task.ready() ? task.value() : "";
  }
  // A fresh shop with both slots logged out and empty ID fields.
  void open_shop() {
    for (const char* key : {"id0", "id1", "win0", "win1"}) prefs().set_text(key, "");
    prefs().set_text("lang", "eng");
    prefs().set_text("nametogo", "jewel");
    prefs().set_int("gametype", 2);
    open("shop");
  }

  ForwardingDatabase front;
};

TEST_F(RecordsTouchedElsewhere, CreatingOverARecordOfAnyShapeSaysExistIdAndKeepsIt) {
  const json records[] = {
      json{{"coin", "999"}},             // no "pw"
      json{{"pw", 7}, {"coin", "5"}},    // "pw" of another type
      json{{"pw", ""}, {"coin", "5"}},   // an empty "pw"
      json("a text"),
      json(12),
      json(""),
  };
  for (const json& record : records) {
    SCOPED_TRACE(record.dump());
    db_put("quorvel_user/kim", record);
    create("kim");
    EXPECT_EQ(message(), "Exist ID");
    EXPECT_EQ(db("quorvel_user/kim"), record);
    EXPECT_EQ(prefs().get_text("win0"), "");
  }
}

TEST_F(RecordsTouchedElsewhere, AnotherPhoneCreatingTheSameIdBetweenTheCheckAndTheWriteWins) {
  const json theirs = {{"pw", hashed("Other9")}, {"pid", "other-phone"}, {"date", "d"}, {"coin", "0"}, {"win", "0/0"}};
  front.before_conditional = [&](const std::vector<std::string>&) { db_put("quorvel_user/kim", theirs); };
  create("kim");
  EXPECT_EQ(message(), "Exist ID");
  EXPECT_EQ(db("quorvel_user/kim"), theirs);
  EXPECT_EQ(prefs().get_text("win0"), "");
  EXPECT_EQ(creds().get("pw0"), "");
}

TEST_F(RecordsTouchedElsewhere, WithoutConditionalWritesTheRecordReadBackSaysWhoseItIs) {
  // A server without conditional writes: ours lands, then the other phone's over it, before
  // our read-back.
  const json theirs = {{"pw", hashed("Other9")}, {"pid", "other-phone"}, {"date", "d"}, {"coin", "0"}, {"win", "0/0"}};
  front.unconditional = true;
  front.after_conditional = [&](const std::vector<std::string>& path) {
    front.inner().put_raw(path, theirs.dump(), {});
  };
  create("kim");
  EXPECT_EQ(message(), "Exist ID");
  EXPECT_EQ(db("quorvel_user/kim"), theirs);
  EXPECT_EQ(prefs().get_text("win0"), "");
  EXPECT_EQ(creds().get("pw0"), "");
}

TEST_F(RecordsTouchedElsewhere, TheShopsCoinMergeStaysInsideTheCountEveryCoinKeeps) {
  struct Case {
    json account;
    const char* slot;
    const char* merged;
  };
  const Case cases[] = {
      {"70", "30", "100"},
      {"9223372036854775807", "30", "2147483647"},  // would wrap negative
      {"2147483647", "1000", "2147483647"},
      {"2147483000", "1000", "2147483647"},
      {"-50", "30", "30"},                           // a negative balance adds nothing
      {"lots", "30", "30"},                          // so does an unreadable one
      {70, "30", "100"},                             // a number, as another client writes it
      {json{{"n", 5}}, "30", "30"},
      {"70", "-20", "70"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account.dump() + " + " + c.slot);
    db_put("quorvel_user/kim", {{"pw", hashed("Pass1")}, {"pid", "p"}, {"date", "d"}, {"coin", c.account}, {"win", "3/1"}});
    prefs().set_text("coin1", c.slot);
    open_shop();
    shop_login(1, "kim");
    EXPECT_EQ(prefs().get_text("coin1"), c.merged);
    EXPECT_EQ(db("quorvel_user/kim/coin"), c.merged);
  }
}

TEST_F(RecordsTouchedElsewhere, AMergeThatAnotherPhoneChangedMeanwhileIsMergedAgainFromWhatItLeft) {
  for (bool conditional : {true, false}) {
    SCOPED_TRACE(conditional ? "conditional writes" : "read-back only");
    put_account("kim", hashed("Pass1"), "70", "3/1");
    prefs().set_text("coin1", "30");
    open_shop();
    int merges = 0;
    front.unconditional = !conditional;
    // The other phone adds its 50 coins to the 70 read, just before (conditional) or just
    // after (plain write) this phone's first merge.
    std::function<void(const std::vector<std::string>&)> other_phone = [&](const std::vector<std::string>&) {
      if (++merges == 1) front.inner().put({"quorvel_user", "kim", "coin"}, "120", {});
    };
    front.before_conditional = conditional ? other_phone : nullptr;
    front.after_conditional = conditional ? nullptr : other_phone;
    shop_login(1, "kim");
    EXPECT_EQ(merges, 2);
    EXPECT_EQ(db("quorvel_user/kim/coin"), "150");
    EXPECT_EQ(prefs().get_text("coin1"), "150");
    EXPECT_EQ(message("g_player_login1/g_info"), "Login Successful\n\nCoin : 120  Win : 3/1");
  }
}

TEST_F(RecordsTouchedElsewhere, AWinRecordThatIsNotWinsSlashLossesReadsZeroAndTheSlotLogsOut) {
  const json wins[] = {3, "3", "a/b", "1/2/3", "/", json{{"w", 1}}, "", nullptr};
  for (const json& win : wins) {
    SCOPED_TRACE(win.dump());
    db_put("quorvel_user/kim", {{"pw", hashed("Pass1")}, {"pid", "p"}, {"date", "d"}, {"coin", "10"}, {"win", win}});
    open_shop();
    shop_login(0, "kim");
    EXPECT_EQ(prefs().get_text("win0"), "0/0");
    press("g_player_login0/g_info/b_info_ok");
    press("g_player_login0/b_logout");
    EXPECT_EQ(text("g_player_login0/t_id_info"), "Log Out Successful");
    EXPECT_EQ(prefs().get_text("win0"), "");
  }
}

TEST_F(RecordsTouchedElsewhere, TheLoginScreenReadsOddCoinsAndWinsTheSameWay) {
  db_put("quorvel_user/kim", {{"pw", hashed("Pass1")}, {"pid", "p"}, {"date", "d"}, {"coin", "99999999999"}, {"win", 3}});
  open("login");
  type("b_existid", "kim");
  type("b_existpw", "Pass1");
  press("b_login");
  frames();
  EXPECT_EQ(message(), "Login Successful\n\nCoin : 2147483647  Win : 0/0");
  EXPECT_EQ(prefs().get_text("coin0"), "2147483647");
  EXPECT_EQ(prefs().get_text("win0"), "0/0");
}

}  // namespace
}  // namespace pv::test
