// The main menu's account line and slot 0's automatic check, once per launch.
#include "AccountFixture.h"
#include "platform/online/PasswordHasher.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {
namespace {

class MainMenuCheck : public AccountFixture {
protected:
  // Opens no screen, because the check runs when the menu opens and each test must set its
  // preferences first. "start" is 0 until the check has run in this launch.
  void SetUp() override {
    prefs().set_text("lang", "eng");
    prefs().set_int("start", 0);
  }
  // What the automatic check needs: the slot's toggle, its id and its password, the last from the
  // credential store.
  void remember(const std::string& id, const std::string& pw) {
    prefs().set_text("auto0", "1");
    prefs().set_text("id0", id);
    creds().set("pw0", pw);
  }
  std::string hash(const std::string& pw) {
    auto task = hasher.hash(pw);
    return task.ready() ? task.value() : "";
  }
};

TEST_F(MainMenuCheck, AnAutomaticSlotTakesTheAccountsCoinAndWinOnce) {
  remember("kim", "Pass1");
  put_account("kim", hash("Pass1"), "50", "2/2");
  open("main");
  frames();
  EXPECT_EQ(prefs().get_text("coin0"), "50");
  EXPECT_EQ(prefs().get_text("win0"), "2/2");
  EXPECT_EQ(text("t_id"), "kim");
  EXPECT_EQ(text("t_coinwin"), "Coin:50 Win:2/2");
  EXPECT_EQ(prefs().get_int("start"), 1);
  // The date differs from the fixed one in put_account, so a successful check also writes the
  // record.
  EXPECT_NE(db("quorvel_user/kim/date"), "2026-12-01 10:00:00");

  // "start" is now 1, so opening the menu again must not read the account: the new 99 coins stay
  // in the database and the line keeps showing 50.
  db_put("quorvel_user/kim/coin", "99");
  open("main");
  frames();
  EXPECT_EQ(text("t_coinwin"), "Coin:50 Win:2/2");
  EXPECT_NE(prefs().get_text("coin0"), "99");
}

TEST_F(MainMenuCheck, AWrongPasswordOrMissingAccountChangesAndShowsNothing) {
  // The empty string stands for a missing account; writing null removes the record left by the
  // first pass.
  for (const char* stored : {"other", ""}) {
    SCOPED_TRACE(stored);
    // The pass before this one left "start" at 1, which would suppress the check.
    prefs().set_int("start", 0);
    remember("kim", "Pass1");
    prefs().set_text("coin0", "5");
    if (*stored) put_account("kim", hash(stored), "50", "2/2");
    else db_put("quorvel_user/kim", nullptr);
    open("main");
    frames();
    EXPECT_EQ(text("t_id"), "kim");
    EXPECT_EQ(prefs().get_text("win0"), "");
    // A failed check also uses up the one check of the launch.
    EXPECT_EQ(prefs().get_int("start"), 1);
  }
}

TEST_F(MainMenuCheck, AnOldClearTextPasswordIsUpgradedByTheCheck) {
  remember("kim", "Pass1");
  put_account("kim", "Pass1", "50", "2/2");
  open("main");
  // More than the usual twelve frames, since the hash is written after the password has been
  // accepted.
  frames(20);
  EXPECT_EQ(prefs().get_text("win0"), "2/2");
  EXPECT_TRUE(PasswordHasher::is_hash(db("quorvel_user/kim/pw").get<std::string>()));
}

TEST_F(MainMenuCheck, WithoutAnAccountTheMenuShowsTheDefaultAndLeavesWinZeroEmpty) {
  open("main");
  EXPECT_EQ(text("t_id"), "Default(Login required)");
  EXPECT_EQ(text("t_coinwin"), "Coin:0 Win:0");
  EXPECT_EQ(prefs().get_text("id0"), "Default");
  // The check's default branch runs before the menu's own start, which empties "win0", so
  // slot 0 may log in from a shop panel.
  EXPECT_EQ(prefs().get_text("win0"), "");
  // With no account to check, "start" stays 0, unlike after a failed check.
  EXPECT_EQ(prefs().get_int("start"), 0);
}

TEST_F(MainMenuCheck, TheDefaultIsKoreanWhenTheLanguageIsKorean) {
  prefs().set_text("lang", "Korean");
  open("main");
  EXPECT_EQ(text("t_id"), "기본(로그인필요)");
  // The default name is stored in the current language, so the id kept for an empty slot depends
  // on it.
  EXPECT_EQ(prefs().get_text("id0"), "기본");
}

}  // namespace
}  // namespace pv::test
