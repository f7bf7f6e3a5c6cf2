// The login screen: creating an account and logging slot 0 in through the embedded database,
// typed on the on-screen keyboard.
#include "AccountFixture.h"
#include "online_screens/account/c_database_id.h"
#include "platform/engine/SceneObject.h"
#include "platform/online/PasswordHasher.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {
namespace {

// Each test runs against its own database, in which the two sentinel records already exist.
class LoginScreen : public AccountFixture {
protected:
  void SetUp() override { open("login"); }

  // Fills the form as a player would, then runs 12 frames so that the database replies can arrive
  // before the test looks.
  void create(const std::string& id, const std::string& pw0, const std::string& pw1) {
    type("b_newid", id);
    type("b_newpw0", pw0);
    type("b_newpw1", pw1);
    press("b_create");
    frames();
  }
  void login(const std::string& id, const std::string& pw) {
    type("b_existid", id);
    type("b_existpw", pw);
    press("b_login");
    frames();
  }
  // A hidden panel yields a fixed text, so an old message left in it cannot satisfy a comparison.
  std::string message() { return shown("g_info") ? text("g_info/t_info") : "(no message)"; }
  // Direct access to the account code, for values that a test passes in without going through the
  // form.
  c_database_id& accounts() { return *t.find("ctext")->get<c_database_id>(); }
};

TEST_F(LoginScreen, ANewIdIsCreatedWithAHashedPasswordAndLogsSlotZeroIn) {
  create("kim", "Pass1", "Pass1");
  EXPECT_EQ(message(), "Create ID : kim");
  EXPECT_EQ(prefs().get_text("id0"), "kim");
  EXPECT_EQ(prefs().get_text("coin0"), "0");
  EXPECT_EQ(prefs().get_text("win0"), "0/0");
  // The credential store keeps the password as typed, while the database record checked below
  // holds only its hash.
  EXPECT_EQ(creds().get("pw0"), "Pass1");
  nlohmann::json record = db("quorvel_user/kim");
  ASSERT_TRUE(record.is_object()) << record;
  const std::string stored = record["pw"].get<std::string>();
  EXPECT_TRUE(PasswordHasher::is_hash(stored)) << stored;
  EXPECT_TRUE(verifies(stored, "Pass1"));
  // Differs only in the case of the first letter, so the check must be case-sensitive.
  EXPECT_FALSE(verifies(stored, "pass1"));
  EXPECT_EQ(record["pid"], t.cmd({{"cmd", "device_id"}})["value"]);
  EXPECT_EQ(record["coin"], "0");
  EXPECT_EQ(record["win"], "0/0");
  EXPECT_FALSE(record["date"].get<std::string>().empty());
}

TEST_F(LoginScreen, TheNewAccountCanLogInAgainWithTheTypedPassword) {
  create("kim", "Pass1", "Pass1");
  press("g_info/b_info_ok");
  // Creation has already set win0 to "0/0". Clearing it makes the last check depend on the login
  // alone.
  prefs().set_text("win0", "");
  login("kim", "Pass1");
  EXPECT_EQ(message(), "Login Successful\n\nCoin : 0  Win : 0/0");
  EXPECT_EQ(prefs().get_text("win0"), "0/0");
}

TEST_F(LoginScreen, CreatingAnExistingIdSaysSoAndLeavesTheRecordUntouched) {
  put_account("kim", "old-secret", "70", "3/1");
  // The whole record is compared afterwards, so a change to any of its fields would fail the test.
  const nlohmann::json before = db("quorvel_user/kim");
  create("kim", "Pass1", "Pass1");
  EXPECT_EQ(message(), "Exist ID");
  EXPECT_EQ(db("quorvel_user/kim"), before);
  EXPECT_EQ(prefs().get_text("win0"), "");
}

TEST_F(LoginScreen, CreatingWithDifferentPasswordsOrAnEmptyFieldDoesNothing) {
  create("kim", "Pass1", "Pass2");
  create("", "Pass1", "Pass1");
  EXPECT_FALSE(shown("g_info"));
  // An absent record reads as null, so this shows that nothing was written under the id.
  EXPECT_TRUE(db("quorvel_user/kim").is_null());
}

TEST_F(LoginScreen, LoginOutcomes) {
  struct Case {
    const char* id;
    const char* pw;
    const char* message;
    const char* win0;
  } cases[] = {
      {"kim", "Pass1", "Login Successful\n\nCoin : 70  Win : 3/1", "3/1"},
      {"kim", "Pass2", "Passwords do not match", ""},
      {"lee", "Pass1", "ID does not exist", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Cleared before the screen opens, because the first case logs the slot in and its win0 would
    // otherwise carry over into the failing cases.
    prefs().set_text("win0", "");
    open("login");
    put_account("kim", "", "70", "3/1");
    auto made = hasher.hash("Pass1");
    ASSERT_TRUE(made.ready());
    // The account is first stored with an empty password, then given a real hash, so this login
    // takes the hashed path and not the clear text one.
    db_put("quorvel_user/kim/pw", made.value());
    login(c.id, c.pw);
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(prefs().get_text("win0"), c.win0);
  }
  // These values come from the first case; the two failed logins after it must not have erased
  // them.
  EXPECT_EQ(prefs().get_text("id0"), "kim");
  EXPECT_EQ(prefs().get_text("coin0"), "70");
}

TEST_F(LoginScreen, AnOldClearTextPasswordLogsInAndIsReplacedByItsHash) {
  put_account("kim", "plain1", "70", "3/1");
  login("kim", "plain1");
  EXPECT_EQ(message(), "Login Successful\n\nCoin : 70  Win : 3/1");
  // The success message does not wait for the hash to be written back, so more frames run before
  // the record is read.
  frames();
  const std::string stored = db("quorvel_user/kim/pw").get<std::string>();
  EXPECT_TRUE(PasswordHasher::is_hash(stored)) << stored;
  EXPECT_TRUE(verifies(stored, "plain1"));
}

TEST_F(LoginScreen, AWrongPasswordLeavesAnOldClearTextRecordAsItIs) {
  put_account("kim", "plain1", "70", "3/1");
  login("kim", "plain2");
  EXPECT_EQ(message(), "Passwords do not match");
  // Leaves time for a rewrite that must not happen, since only a matching password may replace the
  // stored text.
  frames();
  EXPECT_EQ(db("quorvel_user/kim/pw"), "plain1");
}

TEST_F(LoginScreen, TheSentinelRecordsAreLeftAsTheyAre) {
  EXPECT_EQ(db("quorvel_user/ztest0/pw"), "sentinel");
  login("kim", "plain1");
  // Comparing the complete object also catches fields added beside "pw".
  EXPECT_EQ(db("quorvel_user/ztest0"), nlohmann::json({{"pw", "sentinel"}}));
  EXPECT_EQ(db("quorvel_user/ztest1"), nlohmann::json({{"pw", "sentinel"}}));
}

TEST_F(LoginScreen, AToggleChoosesAutomaticLoginForTheSlot) {
  press("to_exist");
  EXPECT_EQ(prefs().get_text("auto0"), "1");
  press("to_exist");
  EXPECT_EQ(prefs().get_text("auto0"), "0");
  // The new-account toggle sets the same preference, but here it is read after creation, which
  // must keep the choice.
  press("to_new");
  create("kim", "Pass1", "Pass1");
  EXPECT_EQ(prefs().get_text("auto0"), "1");
}

TEST_F(LoginScreen, AnUnreadableDuplicateCheckWritesNothingAndSaysThereIsNoNetwork) {
  // A segment the database refuses makes the duplicate check fail while the sentinels answer.
  accounts().f_write_new_ready("a.b", "Pass1", "pid", "now", "0", "0/0");
  frames();
  EXPECT_EQ(message(), "No Network Connection");
  EXPECT_EQ(prefs().get_text("win0"), "");
  // Comparing the whole branch proves that no partial record was left under any id.
  EXPECT_EQ(db("quorvel_user"), nlohmann::json({{"ztest0", {{"pw", "sentinel"}}}, {"ztest1", {{"pw", "sentinel"}}}}));
}

TEST_F(LoginScreen, AFailedSentinelReadSaysThereIsNoNetworkInEitherLanguage) {
  for (const char* lang : {"eng", "Korean"}) {
    prefs().set_text("lang", lang);
    t.cmd({{"cmd", "db_offline"}, {"value", true}});
    create("kim", "Pass1", "Pass1");
    EXPECT_EQ(message(), std::string(lang) == "Korean" ? "인터넷연결이 안되있습니다." : "No Network Connection");
    // The database returns before the record is read, so that null means no account was created
    // and not that the read failed.
    t.cmd({{"cmd", "db_offline"}, {"value", false}});
    EXPECT_TRUE(db("quorvel_user/kim").is_null());
    press("g_info/b_info_ok");
    // Reopening gives the second language an empty form and lets the screen pick up the new
    // preference.
    open("login");
  }
}

TEST_F(LoginScreen, MessagesAreKoreanWhenTheLanguageIsKorean) {
  prefs().set_text("lang", "Korean");
  open("login");
  put_account("kim", "plain1", "70", "3/1");
  login("kim", "plain1");
  EXPECT_EQ(message(), "로그인 성공\n\nCoin : 70  승패 : 3/1");
  EXPECT_EQ(text("b_login"), "로그인");
}

// Covers an empty id, an id of 21 characters, both sentinel names and a password of 33 characters.
// Each is refused by creation and by login without a message.
TEST_F(LoginScreen, RefusedIdsAndPasswordsDoNothing) {
  struct Case {
    std::string id, pw;
  } cases[] = {{"", "Pass1"},
               {std::string(21, 'a'), "Pass1"},
               {"ztest0", "Pass1"},
               {"ztest1", "Pass1"},
               {"kim", std::string(33, 'p')}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + " / " + c.pw);
    accounts().f_write_new_ready(c.id, c.pw, "pid", "now", "0", "0/0");
    accounts().f_login(c.id, c.pw);
    frames();
    EXPECT_FALSE(shown("g_info"));
    EXPECT_EQ(prefs().get_text("win0"), "");
  }
  // Both limits are inclusive: an id of 20 and a password of 32 characters are accepted together.
  accounts().f_write_new_ready(std::string(20, 'a'), std::string(32, 'p'), "pid", "now", "0", "0/0");
  frames();
  EXPECT_EQ(message(), "Create ID : " + std::string(20, 'a'));
}

TEST_F(LoginScreen, PasswordFieldsShowOneAsteriskPerCharacter) {
  type("b_newpw0", "Ab3");
  EXPECT_EQ(text("b_newpw0"), "***");
  EXPECT_EQ(text("key0/t_preview"), "***");
  type("b_newid", "Ab3");
  EXPECT_EQ(text("b_newid"), "Ab3");
  EXPECT_EQ(text("key0/t_preview"), "Ab3");
  nlohmann::json seen = t.cmd({{"cmd", "inspect"}, {"object", "clogin"}});
  // The inspected state of "clogin" must not contain the typed text, so masking covers more than
  // the labels.
  EXPECT_EQ(seen.dump().find("Ab3"), std::string::npos) << seen;
}

TEST_F(LoginScreen, ALoggedInSlotFillsTheExistingAccountFieldsMasked) {
  prefs().set_text("id0", "kim");
  prefs().set_text("win0", "3/1");
  creds().set("pw0", "Pass1");
  open("login");
  EXPECT_EQ(text("b_existid"), "kim");
  EXPECT_EQ(text("b_existpw"), "*****");
  put_account("kim", "Pass1", "70", "3/1");
  // Nothing is typed here. The login succeeds only if the field holds the stored password behind
  // its five asterisks.
  press("b_login");
  frames();
  EXPECT_EQ(message(), "Login Successful\n\nCoin : 70  Win : 3/1");
}

TEST_F(LoginScreen, APasswordLeftInThePlainStoreMovesToTheCredentialStore) {
  prefs().set_text("id0", "kim");
  prefs().set_text("win0", "3/1");
  prefs().set_text("pw0", "Pass1");
  open("login");
  EXPECT_EQ(creds().get("pw0"), "Pass1");
  // The move must also blank the old entry, or the password would stay readable in the plain
  // store.
  EXPECT_EQ(prefs().get_text("pw0"), "");
}

TEST_F(LoginScreen, TheBackKeyReturnsToTheMainMenu) {
  t.cmd({{"cmd", "key"}, {"key", "escape"}});
  frames(3);
  EXPECT_EQ(t.engine().screen().name(), "main");
}

}  // namespace
}  // namespace pv::test
