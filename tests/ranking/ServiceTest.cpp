/*
 * Checks how the ranking service loads a game's data and enters results, by calling the
 * c_database_rank component directly instead of pressing the screen's buttons. Loading covers the
 * period date, the list's own date, the stage, the two counts and the two lists; a failed read is
 * repeated after a pause, while an absent value counts as an answer. f_addrank then returns a
 * place, and given a nickname it also changes the lists in memory and starts the writes, which
 * need frames before the database can be checked.
 */
#include "RankingFixture.h"
#include "online_screens/OwnOperator.h"
#include "online_screens/c_database_rank.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {
namespace {

class ServiceTest : public RankingFixture {
protected:
  // Each load opens the screen again, so a test works with the reference from its latest load.
  // EXPECT is used because ASSERT works only in functions that return void.
  c_database_rank& load(const std::string& game) {
    open("ranking", game);
    c_database_rank* cc = t.find("crank")->get<c_database_rank>();
    EXPECT_TRUE(frames_until([cc] { return cc->complete(); })) << "phase " << cc->phase;
    return *cc;
  }
};

TEST_F(ServiceTest, LoadsTheStageTheRankingAndTheHallOfFame) {
  // A time above 1000 gives a negative score, here 1000 - 1234 = -234, and the sign must survive
  // the reading.
  seed_ranking("jewel", {entry(500, 500, "kim", "a"), entry(-234, 1234, "lee", me)}, {entry(800, 200, "old", "b")});
  c_database_rank& cc = load("jewel");
  EXPECT_EQ(cc.in_stage, 7);
  ASSERT_EQ(cc.ranks.size(), 2u);
  EXPECT_EQ(cc.ranks[1].nick, "lee");
  EXPECT_EQ(cc.ranks[1].score, -234);
  ASSERT_EQ(cc.ranks_h.size(), 1u);
  EXPECT_EQ(cc.deviceid, me);
}

TEST_F(ServiceTest, ReadsEachListInOneRequestAndKeepsAtMostAThousand) {
  std::vector<std::string> many;
  for (int i = 0; i < 1200; ++i) many.push_back(entry(900 - i, 100 + i, "p" + std::to_string(i), "d" + std::to_string(i)));
  seed_ranking("sachunsung", many);
  c_database_rank& cc = load("sachunsung");
  // The stored count says 1200, so the limit of 1000 comes from the service and not from the data.
  EXPECT_EQ(cc.ranks.size(), 1000u);
  EXPECT_EQ(flaky->reads["quorvel_rank/sachunsung/z_rank/rank"], 1);
  EXPECT_EQ(flaky->reads["quorvel_rank/sachunsung/z_rank_h/rank"], 1);
}

TEST_F(ServiceTest, AnAbsentEntryEndsTheList) {
  seed_ranking("jewel", {entry(500, 500, "kim", "a"), entry(400, 600, "lee", "b")});
  // The count promises five entries where two are stored; loading must finish with the two instead
  // of waiting for the rest.
  db_put("quorvel_rank/jewel/max", "5");
  EXPECT_EQ(load("jewel").ranks.size(), 2u);
}

TEST_F(ServiceTest, ElementsThatAreNotOurEntriesAreWrittenBackAsTheyStand) {
  // None of these reads as an entry: wrong JSON types, text without fields, too few fields, and a
  // first field that is not a number.
  const nlohmann::json foreign[] = {
      3, true, nlohmann::json{{"by", "web"}}, "not an entry", "1;2;3", "x;100;nick;20200301;20200301;dev",
  };
  const std::string kim = entry(700, 300, "kim", "a"), lee = entry(500, 500, "lee", "b"), park = entry(300, 700, "park", "c");
  for (const nlohmann::json& other : foreign) {
    SCOPED_TRACE(other.dump());
    seed_ranking("jewel", {});
    db_put("quorvel_rank/jewel/z_rank", {{"rank", {kim, other, lee, park}}});
    db_put("quorvel_rank/jewel/max", "4");
    c_database_rank& cc = load("jewel");
    ASSERT_EQ(cc.ranks.size(), 3u);
    // 400 gives the score 600, behind kim's 700 and ahead of lee's 500. The foreign element takes
    // no place, so the answer is 2 although the entry lands at index 2, third in the stored list.
    EXPECT_EQ(cc.f_addrank(cc.ranks, "z_rank", "max", 400, "me"), 2);
    t.frames(2);
    // Read with db_get because stored() would throw on the elements that are not strings.
    const nlohmann::json list = db_get("quorvel_rank/jewel/z_rank/rank");
    ASSERT_TRUE(list.is_array()) << list;
    ASSERT_EQ(list.size(), 5u) << list;
    EXPECT_EQ(list[0], kim);
    EXPECT_EQ(list[1], other);
    EXPECT_EQ(list[2], entry(600, 400, "me", me, today, period));
    EXPECT_EQ(list[3], lee);
    EXPECT_EQ(list[4], park);
    // The count includes the foreign element: the four stored before and the new one.
    EXPECT_EQ(db_get("quorvel_rank/jewel/max"), "5");
  }
}

TEST_F(ServiceTest, EntriesPastTheListsCountAreKeptToo) {
  const std::string kim = entry(700, 300, "kim", "a"), lee = entry(500, 500, "lee", "b");
  seed_ranking("jewel", {kim, lee});
  // With the count at 1, lee lies beyond it, yet writing the new entry must not drop lee from the
  // database.
  db_put("quorvel_rank/jewel/max", "1");
  c_database_rank& cc = load("jewel");
  cc.f_addrank(cc.ranks, "z_rank", "max", 100, "me");
  t.frames(2);
  EXPECT_EQ(stored("jewel"), (std::vector<std::string>{entry(900, 100, "me", me, today, period), kim, lee}));
}

TEST_F(ServiceTest, AnEmptyGameBranchArrivesAndStartsANewPeriod) {
  // Nothing is seeded, so date_rank is absent and cannot match the period date. That starts a new
  // period, which writes the date and a zero count.
  c_database_rank& cc = load("duck");
  EXPECT_TRUE(cc.ranks.empty());
  EXPECT_TRUE(cc.ranks_h.empty());
  EXPECT_EQ(db_get("quorvel_rank/duck/date_rank"), period);
  EXPECT_EQ(db_get("quorvel_rank/duck/max"), "0");
}

TEST_F(ServiceTest, AMovedPeriodDateEmptiesBothListsAndDrawsANewStage) {
  seed_ranking("jewel", {entry(500, 500, "kim", "a")}, {entry(800, 200, "old", "b")});
  // Differs from the period date in 1_date, so the seeded lists belong to another period and are
  // cleared on loading.
  db_put("quorvel_rank/jewel/date_rank", "20200201");
  c_database_rank& cc = load("jewel");
  EXPECT_TRUE(cc.ranks.empty());
  EXPECT_TRUE(cc.ranks_h.empty());
  EXPECT_TRUE(stored("jewel").empty());
  EXPECT_EQ(db_get("quorvel_rank/jewel/max_h"), "0");
  EXPECT_EQ(db_get("quorvel_rank/jewel/date_rank"), period);
  int stage = std::stoi(db_get("quorvel_rank/jewel/stage").get<std::string>());
  EXPECT_GE(stage, 5);
  EXPECT_LE(stage, 35);
  EXPECT_EQ(cc.in_stage, stage);

  // Later loads in the same period find the list as others left it.
  seed_ranking("jewel", {entry(500, 500, "kim", "a")});
  EXPECT_EQ(load("jewel").ranks.size(), 1u);
}

TEST_F(ServiceTest, TheTankBattleDrawsItsStageFromItsTwentyStages) {
  // The old date forces a new draw on each pass. If stages were drawn evenly from 5 to 35 instead,
  // twelve in a row would stay within 19 less than once in five thousand runs.
  for (int i = 0; i < 12; ++i) {
    db_put("quorvel_rank/zezaduduvo/date_rank", "old");
    int stage = load("zezaduduvo").in_stage;
    EXPECT_GE(stage, 5);
    EXPECT_LE(stage, 19);
  }
}

TEST_F(ServiceTest, AFailedReadIsAskedAgainAtMostOnceASecond) {
  seed_ranking("jewel", {entry(500, 500, "kim", "a")});
  flaky->fail_reads["quorvel_rank/jewel/max"] = 2;
  open("ranking", "jewel");
  c_database_rank* cc = t.find("crank")->get<c_database_rank>();
  t.frames(30);
  EXPECT_EQ(cc->phase, "readmax");
  EXPECT_EQ(flaky->reads["quorvel_rank/jewel/max"], 1) << "never asked again every frame";
  EXPECT_TRUE(frames_until([cc] { return cc->complete(); }, 200));
  // Two failed reads and the one that got through. The 200 frames above leave room for the pause
  // before each repeat.
  EXPECT_EQ(flaky->reads["quorvel_rank/jewel/max"], 3);
  EXPECT_EQ(cc->ranks.size(), 1u);
}

TEST_F(ServiceTest, ScoresAreThousandLessTheTimeOrTheScoreItself) {
  c_database_rank& jewel = load("jewel");
  EXPECT_EQ(jewel.f_addrank(jewel.ranks, "z_rank", "max", 1234, "kim"), 1);
  // An empty nickname only asks for the place. The 1234 entered above is already in `ranks`,
  // although no frame has run to store it.
  EXPECT_EQ(jewel.f_addrank(jewel.ranks, "z_rank", "max", 1300, ""), 0) << "the device's own better entry";
  t.frames(2);
  EXPECT_EQ(stored("jewel"), std::vector<std::string>{"-234;1234;kim;20200305;20200301;device-me"});
  EXPECT_EQ(db_get("quorvel_rank/jewel/max"), "1");

  for (const char* game : {"ninja", "duck"}) {
    c_database_rank& by_score = load(game);
    by_score.f_addrank(by_score.ranks, "z_rank", "max", 300, "kim");
    // 301 would come first, and as a mere question it leaves the device's 300 at the front of the
    // list.
    EXPECT_EQ(by_score.f_addrank(by_score.ranks, "z_rank", "max", 301, ""), 1) << game << ": a higher score is better";
    EXPECT_EQ(by_score.ranks.front().score, 300) << game;
  }
}

TEST_F(ServiceTest, EnteringAResultTakesTheDevicesEntryOutOfTheShownHallOfFame) {
  seed_ranking("jewel", {}, {entry(800, 200, "me-old", me), entry(700, 300, "other", "b")});
  c_database_rank& cc = load("jewel");
  cc.f_addrank(cc.ranks, "z_rank", "max", 500, "");
  EXPECT_EQ(cc.ranks_h.size(), 2u) << "a query changes nothing";
  // The device's 200 in the hall of fame is better than 500, yet it goes as soon as a result is
  // entered under a nickname.
  cc.f_addrank(cc.ranks, "z_rank", "max", 500, "me");
  ASSERT_EQ(cc.ranks_h.size(), 1u);
  EXPECT_EQ(cc.ranks_h[0].nick, "other");
}

TEST_F(ServiceTest, NicknamesWithQuotesAndBackslashesAreWrittenAsJson) {
  c_database_rank& cc = load("jewel");
  // An unescaped quote would end the JSON string early, so the nickname has to come back whole
  // from a second load.
  cc.f_addrank(cc.ranks, "z_rank", "max", 900, "a\"b\\c");
  t.frames(2);
  ASSERT_EQ(stored("jewel").size(), 1u);
  EXPECT_EQ(load("jewel").ranks.at(0).nick, "a\"b\\c");
}

TEST_F(ServiceTest, DoesNothingWhereNametogoNamesNoGame) {
  open("ranking", "");
  t.frames(10);
  EXPECT_EQ(t.find("crank")->get<c_database_rank>()->phase, "1_date");
  // The fixture seeds through `real`, so an empty `reads` means that the service itself asked for
  // nothing.
  EXPECT_TRUE(flaky->reads.empty());
}

TEST_F(ServiceTest, TheEmbeddedDatabaseMovesAnOldPeriodDateToThisMonth) {
  // Replaces the current period stored by the fixture's constructor. The app's date is 20200305,
  // so loading moves it to the first of that month.
  db_put("quorvel_rank/1_date", "20200115");
  EXPECT_EQ(load("jewel").date, "20200301");
  EXPECT_EQ(db_get("quorvel_rank/1_date"), "20200301");
}

// The first argument is the stored date and the second is today's. Text that is no date is treated
// like an empty one, and a stored date in a later month stays.
TEST(OwnOperator, MovesThePeriodOnlyForwardToTheFirstOfTheMonth) {
  EXPECT_EQ(OwnOperator::period_for("", "20200305"), "20200301");
  EXPECT_EQ(OwnOperator::period_for("garbage", "20200305"), "20200301");
  EXPECT_EQ(OwnOperator::period_for("20191201", "20200305"), "20200301");
  EXPECT_EQ(OwnOperator::period_for("20200301", "20200331"), "20200301");
  EXPECT_EQ(OwnOperator::period_for("20200401", "20200305"), "20200401") << "never moved back";
}

TEST_F(ServiceTest, ANewEmbeddedDatabaseHoldsThePeriodDateAndNoNotices) {
  // This app gets neither the fixture's fixed date nor its seeding, so the month is left open and
  // just the day part, the last two characters, is compared.
  TestApp fresh;
  nlohmann::json v;
  ASSERT_TRUE(fresh.engine().services().db->read_now("quorvel/num", v));
  EXPECT_EQ(v, 0);
  ASSERT_TRUE(fresh.engine().services().db->read_now("quorvel_rank/1_date", v));
  ASSERT_TRUE(v.is_string());
  EXPECT_EQ(v.get<std::string>().substr(6), "01");
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// One value read during loading that fails once or is missing, with the stage and the list sizes
// expected afterwards.
struct PhaseCase {
  const char* what;
  const char* path;  // below quorvel_rank/jewel (or the period date)
  bool fail;         // fail its read once; otherwise remove the value
  int stage, ranks, fame;
};

class LoadingPhases : public RankingFixture, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(LoadingPhases, AnAbsentValueArrivesAndAFailedOneIsAskedAgain) {
  const PhaseCase& c = GetParam();
  seed_ranking("jewel", {entry(900, 100, "kim", "a"), entry(800, 200, "lee", "b")}, {entry(950, 50, "old", "c")});
  // The period date is shared by the games and lies beside their branches, so it needs a path of
  // its own.
  std::string path = std::string(c.path) == "1_date" ? "quorvel_rank/1_date" : "quorvel_rank/jewel/" + std::string(c.path);
  if (c.fail) flaky->fail_reads[path] = 1;
  else db_put(path, nullptr);
  open("ranking", "jewel");
  c_database_rank* cc = t.find("crank")->get<c_database_rank>();
  ASSERT_TRUE(frames_until([cc] { return cc->complete(); }, 200)) << "phase " << cc->phase;
  EXPECT_EQ(cc->in_stage, c.stage);
  EXPECT_EQ(cc->ranks.size(), static_cast<std::size_t>(c.ranks));
  EXPECT_EQ(cc->ranks_h.size(), static_cast<std::size_t>(c.fame));
  // An absent value is an answer and is read once; a failed read costs a second one.
  EXPECT_EQ(flaky->reads[path], c.fail ? 2 : 1);
}

// Rows with a failure end with the seeded 7, 2 and 1, as the repeat gets through. An absent value
// changes only its own number: without `max` no ranking entry is loaded, even though two are
// stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingPhases,
    ::testing::Values(PhaseCase{"failed_period_date", "1_date", true, 7, 2, 1},
                      PhaseCase{"failed_date_rank", "date_rank", true, 7, 2, 1},
                      PhaseCase{"failed_stage", "stage", true, 7, 2, 1},
                      PhaseCase{"failed_max", "max", true, 7, 2, 1},
                      PhaseCase{"failed_max_h", "max_h", true, 7, 2, 1},
                      PhaseCase{"failed_ranking", "z_rank/rank", true, 7, 2, 1},
                      PhaseCase{"failed_hall_of_fame", "z_rank_h/rank", true, 7, 2, 1},
                      PhaseCase{"absent_stage_reads_zero", "stage", false, 0, 2, 1},
                      PhaseCase{"absent_max_reads_zero", "max", false, 7, 0, 1},
                      PhaseCase{"absent_max_h_reads_zero", "max_h", false, 7, 2, 0},
                      PhaseCase{"absent_ranking_ends_at_once", "z_rank/rank", false, 7, 0, 1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RankingFixture, OnTheHostedDatabaseAnAbsentPeriodDateKeepsTheLoadingWaitingAndTheListsIntact) {
  seed_ranking("jewel", {entry(900, 100, "kim", "a")});
  db_put("quorvel_rank/1_date", nullptr);
  // Only the setting changes; `db` still points at `flaky`, so the reads can be counted. With an
  // address set, the app leaves the period date alone, and loading stays at its first step.
  t.engine().services().settings.db_url = "https://db.example";  // only the operators move the period
  open("ranking", "jewel");
  t.frames(120);
  c_database_rank* cc = t.find("crank")->get<c_database_rank>();
  EXPECT_EQ(cc->phase, "1_date");
  // The read was answered with an absent value, not failed, so it is not repeated while the screen
  // waits.
  EXPECT_EQ(flaky->reads["quorvel_rank/1_date"], 1);
  EXPECT_EQ(stored("jewel").size(), 1u);
  EXPECT_TRUE(db_get("quorvel_rank/1_date").is_null()) << "the device never sets it there";
}

}  // namespace
}  // namespace pv::test
