// The shop's login panels: slot n logs in (its coins merged into the account's) or out.
#include "AccountFixture.h"
#include "platform/online/PasswordHasher.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {
namespace {

class ShopLogin : public AccountFixture {
protected:
  // Both slots start logged out, which is what an empty "win" means, and with no coins. The
  // account "kim" holds 70 coins and a hashed password. The shop is left for each test to open,
  // after it has set its own slots.
  void SetUp() override {
    prefs().set_text("lang", "eng");
    prefs().set_text("nametogo", "jewel");
    prefs().set_int("gametype", 2);
    for (int n = 0; n < 2; ++n) {
      prefs().set_text("coin" + std::to_string(n), "0");
      prefs().set_text("win" + std::to_string(n), "");
    }
    auto task = hasher.hash("Pass1");
    ASSERT_TRUE(task.ready());
    put_account("kim", task.value(), "70", "3/1");
  }
  std::string panel(int n) { return "g_player_login" + std::to_string(n); }
  // The panel's account button comes first, then both fields are typed on the keyboard that
  // belongs to the same panel.
  void login(int n, const std::string& id, const std::string& pw) {
    press(panel(n) + "/b_account");
    type(panel(n) + "/b_id", id, panel(n) + "/key0");
    type(panel(n) + "/b_pw", pw, panel(n) + "/key0");
    press(panel(n) + "/b_login");
    frames();
  }
  std::string message(int n) {
    return shown(panel(n) + "/g_info") ? text(panel(n) + "/g_info/t_info") : "(no message)";
  }
};

TEST_F(ShopLogin, ALoginAddsTheSlotsCoinsToTheAccountsOnBothSides) {
  prefs().set_text("coin1", "30");
  open("shop");
  login(1, "kim", "Pass1");
  // The message gives the account's coins before the merge, 70. The slot's 30 are then added, and
  // the sum of 100 goes to the preferences, the database and the shop's coin text.
  EXPECT_EQ(message(1), "Login Successful\n\nCoin : 70  Win : 3/1");
  EXPECT_EQ(prefs().get_text("coin1"), "100");
  EXPECT_EQ(db("quorvel_user/kim/coin"), "100");
  EXPECT_EQ(prefs().get_text("win1"), "3/1");
  EXPECT_EQ(prefs().get_text("id1"), "kim");
  EXPECT_EQ(creds().get("pw1"), "Pass1");
  EXPECT_EQ(text("g_shop1/t_coin"), "100");
  EXPECT_EQ(text(panel(1) + "/t_id_info"), "ID: [kim]  Coin: 100  Wins: 3/1 Logged in");
  // The other slot stays logged out.
  EXPECT_EQ(prefs().get_text("win0"), "");
}

TEST_F(ShopLogin, ACoinKeyWrittenAsAnotherKindCountsAsNoCoins) {
  // Stored as a number while the login reads text, so the 30 are not seen and the sum is 70 + 0.
  prefs().set_int("coin0", 30);
  open("shop");
  login(0, "kim", "Pass1");
  EXPECT_EQ(prefs().get_text("coin0"), "70");
  EXPECT_EQ(db("quorvel_user/kim/coin"), "70");
}

TEST_F(ShopLogin, WrongPasswordAndMissingIdAreShownOnThePanel) {
  open("shop");
  login(0, "kim", "Pass2");
  EXPECT_EQ(message(0), "Passwords do not match");
  press(panel(0) + "/g_info/b_info_ok");
  EXPECT_FALSE(shown(panel(0) + "/g_info"));
  // Opened again so that the second login types into empty fields.
  open("shop");
  login(0, "lee", "Pass1");
  EXPECT_EQ(message(0), "ID does not exist");
  EXPECT_EQ(prefs().get_text("win0"), "");
}

// Slot 0 already holds "kim" and is logged in, so slot 1 is refused although the password is
// right.
TEST_F(ShopLogin, TheOtherSlotsAccountIsRefusedAsADuplicate) {
  prefs().set_text("id0", "kim");
  prefs().set_text("win0", "3/1");
  open("shop");
  login(1, "kim", "Pass1");
  EXPECT_EQ(message(1), "Duplicate login information");
  EXPECT_EQ(prefs().get_text("win1"), "");
}

TEST_F(ShopLogin, ALoggedInPanelIgnoresLoginAndALoggedOutOneIgnoresLogout) {
  open("shop");
  press(panel(1) + "/b_account");
  // Slot 1 has an empty "win1", so logging out does nothing and the text stays at the login prompt
  // instead of "Log Out Successful".
  press(panel(1) + "/b_logout");
  EXPECT_EQ(text(panel(1) + "/t_id_info"), "Login is required");
  // Any text in "win0" counts as logged in, even "0". It is set after the shop opened, so the
  // panel must read it when the button is pressed.
  prefs().set_text("win0", "0");  // the main menu's default branch run last
  login(0, "kim", "Pass1");
  EXPECT_EQ(message(0), "(no message)");
}

TEST_F(ShopLogin, LogoutEmptiesTheSlotAndForgetsItsPassword) {
  open("shop");
  login(0, "kim", "Pass1");
  // Closes the login message before the logout button is pressed.
  press(panel(0) + "/g_info/b_info_ok");
  press(panel(0) + "/b_logout");
  EXPECT_EQ(prefs().get_text("win0"), "");
  // The login had raised the slot to 70 coins; logging out sets it back to "0", not to what it
  // held before.
  EXPECT_EQ(prefs().get_text("coin0"), "0");
  EXPECT_EQ(creds().get("pw0"), "");
  EXPECT_EQ(text(panel(0) + "/t_id_info"), "Log Out Successful");
  EXPECT_EQ(text("g_shop0/t_coin"), "0");
}

TEST_F(ShopLogin, APanelShowsItsSlotAndKoreanLabels) {
  prefs().set_text("lang", "Korean");
  prefs().set_text("id1", "kim");
  prefs().set_text("coin1", "100");
  prefs().set_text("win1", "3/1");
  open("shop");
  EXPECT_EQ(text(panel(1) + "/b_id"), "kim");
  EXPECT_EQ(text(panel(1) + "/t_id_info"), "ID: [kim]  Coin: 100  승패: 3/1 로그인되어 있음");
  EXPECT_EQ(text(panel(1) + "/b_logout"), "로그아웃");
  // Slot 0 was left with an empty "win0", so its panel asks for a login while panel 1 shows the
  // account.
  EXPECT_EQ(text(panel(0) + "/t_id_info"), "로그인이 필요합니다.");
}

// Both panels are open at once. Typing on one keyboard must leave the other panel's target field
// alone, and the mask depends on the field being typed, not on the panel.
TEST_F(ShopLogin, EachPanelTypesWithItsOwnKeyboard) {
  open("shop");
  press(panel(0) + "/b_account");
  press(panel(1) + "/b_account");
  type(panel(1) + "/b_id", "ab", panel(1) + "/key0");
  type(panel(0) + "/b_pw", "cd", panel(0) + "/key0");
  EXPECT_EQ(text(panel(1) + "/b_id"), "ab");
  EXPECT_EQ(text(panel(0) + "/b_pw"), "**");
  EXPECT_EQ(text(panel(0) + "/key0/t_preview"), "**");
}

}  // namespace
}  // namespace pv::test
