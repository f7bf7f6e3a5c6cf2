/*
 * Follows notices from the database through the main menu's popup to the saved reward. publish()
 * fills the database and menu() opens the screen, where c_database reads the notices and
 * c_main_notice shows the unconfirmed ones in turn. Progress lives in two files: zk7_da holds
 * "hearts,coins", and zk7_no lists the dates of confirmed notices after a leading field. Files and
 * notices are set before menu(), and the files carry over to the next visit.
 */
#include "RankingFixture.h"
#include "online_screens/NoticeReward.h"
#include "online_screens/c_database.h"
#include "online_screens/c_main_notice.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {
namespace {

// `kor` and `eng` separate paragraphs with ";", and `process` holds the reward text.
struct Notice {
  std::string date, kor, eng, process;
};

class NoticeTest : public RankingFixture {
protected:
  // Notices are numbered from 1, and quorvel/num tells the reader how many there are.
  void publish(const std::vector<Notice>& notices) {
    db_put("quorvel/num", std::to_string(notices.size()));
    for (std::size_t i = 0; i < notices.size(); ++i) {
      const Notice& n = notices[i];
      db_put("quorvel/notice" + std::to_string(i + 1),
             {{"date", n.date}, {"notice", n.kor}, {"notice_eng", n.eng}, {"process", n.process}});
    }
  }
  void file(const std::string& name, const std::string& content) {
    t.cmd({{"cmd", "file_set"}, {"name", name}, {"content", content}});
  }
  std::string file(const std::string& name) { return t.cmd({{"cmd", "file_get"}, {"name", name}})["content"]; }
  void menu(const std::string& lang = "eng") {
    open("main", "", lang);
    t.frames(3);
  }
  c_database& reader() { return *t.find("cdata")->get<c_database>(); }
  std::string shown_text() { return label("g_notice/t_notice_content"); }
  // The extra frame draws the next notice; a second press without it must do nothing.
  void confirm() {
    press("g_notice/b_notice");
    t.frames(1);
  }
};

TEST_F(NoticeTest, NoNoticesReadsAtOnceAndShowsNoPopup) {
  menu();
  EXPECT_TRUE(reader().bo_read);
  EXPECT_FALSE(shown("g_notice"));
}

TEST_F(NoticeTest, OnlyUnconfirmedNoticesAreShownInTurnAndEachIsPaidOnce) {
  file("zk7_da", "3,0");
  // d2 is already confirmed, so its 5 hearts are never paid: 3 + 1 from d1 leaves 4, and d3 grants
  // none.
  file("zk7_no", "1,d2");
  publish({{"d1", "하나", "one", "heart+1"}, {"d2", "둘", "two", "heart+5"}, {"d3", "셋", "three", "none"}});
  menu();
  EXPECT_EQ(shown_text(), "one\n\n");
  confirm();
  EXPECT_EQ(shown_text(), "three\n\n") << "the second was confirmed before";
  confirm();
  EXPECT_FALSE(shown("g_notice"));
  EXPECT_EQ(file("zk7_no"), "1,d2,d1,d3");
  EXPECT_EQ(hearts(), 4);

  // Called directly because the popup and its button are already gone.
  t.find("cmain")->get<c_main_notice>()->f_press_notice();  // a second confirm of the last one
  EXPECT_EQ(hearts(), 4);
  menu();
  EXPECT_FALSE(shown("g_notice")) << "nothing left to show on the next visit";
  EXPECT_EQ(hearts(), 4);
}

TEST_F(NoticeTest, TwoTapsInOneFrameConfirmOnlyTheNoticeThatWasDrawn) {
  file("zk7_da", "3,0");
  publish({{"d1", "하나", "one", "heart+1"}, {"d2", "둘", "two", "heart+5"}});
  menu();
  press("g_notice/b_notice");
  press("g_notice/b_notice");  // the second notice is not drawn yet
  EXPECT_EQ(file("zk7_no"), "1,d1");
  // Only d1 is paid, 3 + 1. Counting the second tap would give 9 hearts for a notice nobody has
  // seen.
  EXPECT_EQ(hearts(), 4);
  t.frames(1);
  EXPECT_EQ(shown_text(), "two\n\n");
  confirm();
  EXPECT_EQ(file("zk7_no"), "1,d1,d2");
  EXPECT_EQ(hearts(), 9);
}

TEST_F(NoticeTest, TheLanguageChoosesTheTextAndEveryParagraphEndsInABlankLine) {
  publish({{"d1", "첫째;둘째", "first;second", "none"}});
  menu("Korean");
  EXPECT_EQ(shown_text(), "첫째\n\n둘째\n\n");
  menu("eng");
  EXPECT_EQ(shown_text(), "first\n\nsecond\n\n");
}

struct RewardCase {
  const char* process;
  int hearts, coins;
};

class NoticeRewardRead : public ::testing::TestWithParam<RewardCase> {};

TEST_P(NoticeRewardRead, ReadsTheDigitsRightAfterTheTag) {
  NoticeReward r = NoticeReward::of(GetParam().process);
  EXPECT_EQ(r.hearts, GetParam().hearts);
  EXPECT_EQ(r.coins, GetParam().coins);
}

// The tag may stand anywhere in the text and the number ends at the first other character, so
// "gift: heart+2!" gives 2. A sign is not a digit, and a number too large is refused whole, not
// cut down to a limit.
INSTANTIATE_TEST_SUITE_P(Cases, NoticeRewardRead,
                         ::testing::Values(RewardCase{"heart+3", 3, 0}, RewardCase{"coin+500", 0, 500},
                                           RewardCase{"gift: heart+2!", 2, 0}, RewardCase{"heart+x", 0, 0},
                                           RewardCase{"heart+-3", 0, 0}, RewardCase{"coin+99999", 0, 0},
                                           RewardCase{"heart+", 0, 0}, RewardCase{"none", 0, 0},
                                           RewardCase{"", 0, 0}));

TEST_F(NoticeTest, HeartAndCoinRewardsAreSavedAndCountedUp) {
  file("zk7_da", "3,100");
  publish({{"d1", "k", "hearts", "heart+3"}, {"d2", "k", "coins", "coin+500"}, {"d3", "k", "bad", "coin+-5"}});
  menu();
  confirm();
  EXPECT_EQ(file("zk7_da"), "6,100");
  confirm();
  EXPECT_EQ(file("zk7_da"), "6,600");
  t.frames(5);
  // The file already holds 600 while the label is still climbing: one frame in confirm() and five
  // here bring it from 100 to 160.
  EXPECT_EQ(label("t_coin"), "Coin: 160") << "six frames of 10 each";
  confirm();
  EXPECT_EQ(file("zk7_da"), "6,600") << "a negative reward grants nothing and still confirms";
  EXPECT_FALSE(shown("g_notice"));
  t.frames(80);
  EXPECT_EQ(label("t_coin"), "Coin: 600");
}

TEST_F(NoticeTest, ADateWithCommasIsStoredWithoutThemAndStillRecognised) {
  publish({{"2020,03,05", "k", "comma", "none"}});
  menu();
  confirm();
  // Commas separate the dates in this file, so a date kept with its own would read back as three.
  // The comparison on the next visit must drop them too.
  EXPECT_EQ(file("zk7_no"), "1,20200305");
  menu();
  EXPECT_FALSE(shown("g_notice"));
}

TEST_F(NoticeTest, AnAbsentFieldArrivesEmptyAndGrantsNothing) {
  file("zk7_da", "3,0");
  // The count is stored as a number here and as text in publish(); both must be read.
  db_put("quorvel/num", 1);
  db_put("quorvel/notice1", {{"date", "d1"}, {"notice_eng", "no reward"}});
  menu();
  EXPECT_EQ(shown_text(), "no reward\n\n");
  confirm();
  EXPECT_EQ(file("zk7_da"), "3,0");
  EXPECT_EQ(file("zk7_no"), "1,d1");
}

TEST_F(NoticeTest, FailedReadsAreAskedAgainAtMostOnceASecondUntilEverythingArrived) {
  publish({{"d1", "k", "late", "none"}});
  // The numbers say how many reads of a path fail before one succeeds.
  flaky->fail_reads["quorvel/num"] = 1;
  flaky->fail_reads["quorvel/notice1/date"] = 2;
  menu();
  t.frames(30);
  EXPECT_FALSE(reader().bo_read);
  EXPECT_EQ(flaky->reads["quorvel/num"], 1) << "never asked again every frame";
  EXPECT_FALSE(shown("g_notice"));
  ASSERT_TRUE(frames_until([this] { return shown("g_notice"); }, 400));
  // One failure and one success make 2 reads, two failures and one success make 3. The English
  // text arrived the first time and must not be fetched again.
  EXPECT_EQ(flaky->reads["quorvel/num"], 2);
  EXPECT_EQ(flaky->reads["quorvel/notice1/date"], 3);
  EXPECT_EQ(flaky->reads["quorvel/notice1/notice_eng"], 1);
}

TEST_F(NoticeTest, NoNoticeShowsBeforeALanguageIsChosen) {
  publish({{"d1", "k", "hello", "none"}});
  open("main", "", "");
  t.frames(5);
  // The notices wait until a language is picked, as it decides which text to show.
  EXPECT_FALSE(shown("g_notice"));
  press("b_eng");
  t.frames(2);
  EXPECT_EQ(shown_text(), "hello\n\n");
}

}  // namespace
}  // namespace pv::test
