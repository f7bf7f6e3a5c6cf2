/*
 * Plays the daily first-place check on the game_ready screen, from the stored ranking to the
 * message, the reward and the records it leaves. A test seeds the ranking, calls ready() to open
 * the screen and wait for the check to leave "loadrank", then may call confirm() to press the
 * notice button. Database, preferences and hearts outlast the screen, so a second ready() stands
 * for a later visit.
 */
#include "RankingFixture.h"
#include "online_screens/c_game_ready_rank.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {
namespace {

class FirstPlaceTest : public RankingFixture {
protected:
  // Looked up on every call rather than kept, because opening the screen again can replace the
  // component.
  c_game_ready_rank& check() { return *t.find("Main Camera")->get<c_game_ready_rank>(); }
  void ready(const std::string& game = "jewel", const std::string& lang = "eng") {
    open("game_ready", game, lang);
    frames_until([this] { return check().phase != "loadrank"; });
  }
  std::string message() { return label("g_notice/t_notice_content"); }
  void confirm() {
    press("g_notice/b_notice");
    t.frames(60);  // the writes are answered and the hearts counted up
  }
};

// `what` becomes the end of the test's name, so it may hold only letters, digits and underscores.
// `medal` tells whether g_rank0 is to be shown.
struct MessageCase {
  const char* what;
  std::vector<std::string> ranking;
  const char* lang;
  const char* message;
  bool medal;
};

class DailyMessage : public FirstPlaceTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(DailyMessage, TellsWhereTheDeviceStands) {
  const MessageCase& c = GetParam();
  seed_ranking("jewel", c.ranking);
  ready("jewel", c.lang);
  EXPECT_EQ(check().phase, "checkrank");
  EXPECT_FALSE(shown("i_loading"));
  EXPECT_TRUE(shown("g_notice"));
  EXPECT_EQ(message(), c.message);
  EXPECT_EQ(shown("g_rank0"), c.medal);
}

// Has to equal the id the app under test runs with; otherwise the case "second" would get the
// message of "no_entry".
const std::string kMe = "device-me";

// The two first-place cases differ in the dates of the device's own entry: dated today, the place
// must still be held until tomorrow; from a past day, the reward is ready to collect.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyMessage,
    ::testing::Values(
        MessageCase{"empty", {}, "eng", "No one in the ranking.\nIf you challenge now, it's 1st!", false},
        MessageCase{"second", {entry(900, 100, "kim", "a"), entry(800, 200, "me", kMe)},
                    "eng", "The current rank is 2", false},
        MessageCase{"second_korean",
                    {entry(900, 100, "kim", "a"), entry(800, 200, "me", kMe)}, "Korean",
                    "현재 랭크 2등 입니다.", false},
        MessageCase{"no_entry", {entry(900, 100, "kim", "a")}, "eng", "Not in rank.\nChallenge it now!",
                    false},
        MessageCase{"first_today",
                    {entry(900, 100, "me", kMe, "20200305", "20200305"),
                     entry(800, 200, "kim", "a")},
                    "eng",
                    "Congratulations.\nIt is the first place to the present!\nKeep your Rank1 until tomorrow.\nYou can "
                    "receive 3 hearts.",
                    true},
        MessageCase{"first_from_a_past_day",
                    {entry(900, 100, "me", kMe), entry(800, 200, "kim", "a")}, "eng",
                    "Congratulations.\nIt is the first place to the present!\nGet 3 hearts.\nIt is registered in Hall "
                    "of Fame.\nYou can challenge again in the ranking.",
                    true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FirstPlaceTest, APastFirstPlaceGoesToTheHallOfFameAndPaysThreeHeartsOnce) {
  seed_ranking("jewel", {entry(900, 100, "me", me), entry(800, 200, "kim", "a")}, {entry(950, 50, "old", "b")});
  ready();
  int before = hearts();
  ASSERT_EQ(check().in_yesterdayrank, c_game_ready_rank::reward_due);
  confirm();

  EXPECT_EQ(hearts(), before + 3);
  EXPECT_EQ(pref_text("jewelcheckrankdate"), today);
  // The entry is moved, not copied: the daily list shrinks from two to one, the hall of fame grows
  // from one to two, and both stored counts follow.
  EXPECT_EQ(stored("jewel"), std::vector<std::string>{entry(800, 200, "kim", "a")});
  EXPECT_EQ(stored("jewel", "z_rank_h"), (std::vector<std::string>{entry(950, 50, "old", "b"), entry(900, 100, "me", me)}));
  EXPECT_EQ(db_get("quorvel_rank/jewel/max"), "1");
  EXPECT_EQ(db_get("quorvel_rank/jewel/max_h"), "2");
  EXPECT_FALSE(shown("g_notice"));
  EXPECT_FALSE(shown("g_rank0"));

  // On the same day the stored date skips the check. Without it the popup would return, since the
  // device no longer has an entry.
  ready();
  EXPECT_EQ(check().phase, "ready") << "checked for today";
  EXPECT_FALSE(shown("g_notice"));
  EXPECT_EQ(hearts(), before + 3);
}

TEST_F(FirstPlaceTest, AFailedWritePaysNothingAndLeavesTheCheckDue) {
  seed_ranking("jewel", {entry(900, 100, "me", me), entry(800, 200, "kim", "a")});
  ready();
  int before = hearts();
  // Switched on only after ready(), so the ranking is read normally and just the writes of the
  // confirm fail. Hearts and date must wait for those writes, or the reward would be paid twice or
  // lost.
  flaky->fail_writes = true;
  confirm();

  EXPECT_EQ(hearts(), before);
  EXPECT_EQ(pref_text("jewelcheckrankdate"), "");
  EXPECT_EQ(stored("jewel").size(), 2u);

  flaky->fail_writes = false;
  ready();
  EXPECT_EQ(check().in_yesterdayrank, c_game_ready_rank::reward_due) << "the reward is due again";
}

TEST_F(FirstPlaceTest, ConfirmingAPlainMessageRecordsTheDayAndPaysNothing) {
  // A first place from today is not due yet, so confirming stores the date but leaves the entry in
  // the daily list.
  seed_ranking("jewel", {entry(900, 100, "me", me, today, today)});
  ready();
  int before = hearts();
  confirm();
  EXPECT_EQ(hearts(), before);
  EXPECT_EQ(pref_text("jewelcheckrankdate"), today);
  EXPECT_EQ(stored("jewel").size(), 1u);
}

TEST_F(FirstPlaceTest, ALeftPopupChecksAgainOnTheNextVisit) {
  seed_ranking("jewel", {entry(900, 100, "kim", "a")});
  ready();
  EXPECT_TRUE(shown("g_notice"));
  // The first visit was never confirmed, so no date was stored and the check runs again.
  ready();
  EXPECT_TRUE(shown("g_notice"));
}

TEST_F(FirstPlaceTest, WithoutANetworkTheSignGoesAndNoMessageIsShown) {
  t.cmd({{"cmd", "db_offline"}, {"value", true}});
  ready();
  EXPECT_EQ(check().phase, "nointernet");
  EXPECT_FALSE(shown("i_loading"));
  EXPECT_FALSE(shown("g_notice"));
}

TEST_F(FirstPlaceTest, TheDateTextHasEightDigits) {
  // Month and day are padded to two digits. Unpadded, 11 January and 1 November 2020 would both
  // read "2020111".
  EXPECT_EQ(c_game_ready_rank::f_date(2020, 3, 5), "20200305");
  EXPECT_EQ(c_game_ready_rank::f_date(2019, 12, 31), "20191231");
}

}  // namespace
}  // namespace pv::test
