/*
 * Drives the ranking screen as a player would and checks its labels, pictures, colours, panels and
 * the stored data. A test seeds a game's lists, may set the `playtime` preference as the result
 * brought back from a game, and then loads the screen, which ranks that result and offers the
 * nickname field when it is good enough. `playtime` must be set before the load, because the place
 * is already on show when loading ends. Entering a nickname starts writes that are answered only
 * as frames run, so tests run a few before looking at the outcome.
 */
#include <algorithm>

#include "RankingFixture.h"
#include "online_screens/c_database_rank.h"
#include "online_screens/c_rank_start.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"

namespace pv::test {
namespace {

class ScreenTest : public RankingFixture {
protected:
  // Results 100, 200, … in hundredths for other devices: a time t ranks after every entry of
  // result t or less.
  static std::vector<std::string> others(int n) {
    std::vector<std::string> out;
    // Each score is 1000 less the result, best first: entry 1 is 900;100 and entry 40 is
    // -3000;4000.
    for (int i = 1; i <= n; ++i)
      out.push_back(entry(1000 - 100 * i, 100 * i, "p" + std::to_string(i), "d" + std::to_string(i)));
    return out;
  }
  PreferenceStore& prefs() { return *t.engine().services().prefs; }
  // Both components sit on the `crank` object, so the ranking screen must be open before service()
  // or screen() is called.
  c_database_rank& service() { return *t.find("crank")->get<c_database_rank>(); }
  c_rank_start& screen() { return *t.find("crank")->get<c_rank_start>(); }

  // Returns once the loading sign is hidden. Tests that look at a screen still loading, or set a
  // fixed number of frames, call open() instead.
  void load(const std::string& game, const std::string& lang = "eng") {
    open("ranking", game, lang);
    ASSERT_TRUE(frames_until([this] { return !shown("i_loading"); })) << "phase " << service().phase;
  }
  // image() and color() use the found object without a check, so the path must name an existing
  // object with a widget; label() and shown() cope with a missing one.
  std::string image(const std::string& path) { return t.find(path)->widget->picture; }
  Color color(const std::string& path) { return t.find(path)->widget->color; }
  std::vector<std::string> sounds() { return t.cmd({{"cmd", "sounds"}})["sounds"].get<std::vector<std::string>>(); }
  // Replaces the text already in the field, so a test can try one name after another.
  void type_nick(const std::string& text) {
    ASSERT_TRUE(t.cmd({{"cmd", "input"}, {"object", "g_inputnick/in_nick"}, {"text", text}})["ok"].get<bool>());
  }
  // A won attempt of `playtime` on the jewel ranking, entered under `nick`.
  void enter(int playtime, const std::string& nick) {
    prefs().set_int("playtime", playtime);
    load("jewel");
    type_nick(nick);
    press("g_inputnick/b_enter");
  }
};

TEST_F(ScreenTest, ShowsTheFirstThirtySixEntriesWithMedalsForTheFirstThreePlaces) {
  std::vector<std::string> list = others(40);
  // The fifth of the others is also 500;500, so this device's entry takes its place without
  // upsetting the order.
  list[4] = entry(500, 500, "mine", me);
  seed_ranking("jewel", list);
  load("jewel");

  EXPECT_EQ(label("t_gamename"), "Zeriv Ivavavur");
  EXPECT_TRUE(shown("g_shine"));
  // Medal pictures count from 1 while rows count from 0. From row 3 on, a written place number
  // stands in for the medal.
  for (auto [row, medal] : {std::pair{0, "rank1"}, {1, "rank2"}, {2, "rank3"}, {3, "alpha"}}) {
    EXPECT_EQ(image("rank" + std::to_string(row) + "/i_medal"), medal) << row;
  }
  EXPECT_EQ(label("rank0/t_rank"), "");
  EXPECT_EQ(label("rank3/t_rank"), "4");
  EXPECT_EQ(label("rank0/t_nick"), "p1");
  EXPECT_EQ(label("rank0/t_score"), "00:01:00");
  EXPECT_EQ(label("rank35/t_rank"), "36");
  EXPECT_EQ(label("rank35/t_nick"), "p36");
  EXPECT_EQ(t.find("rank36"), nullptr) << "entries beyond the 36th are not shown";
  EXPECT_EQ(color("rank4/t_nick"), (Color{1, 0.8f, 0.1f, 1})) << "this device's entry";
  EXPECT_EQ(color("rank3/t_nick"), (Color{1, 1, 1, 1}));
}

TEST_F(ScreenTest, ScoresOfTheScoreGamesAreShownAsTheyStand) {
  seed_ranking("ninja", {entry(6512, 6512, "kim", "a")});
  load("ninja");
  EXPECT_EQ(label("rank0/t_score"), "6512");
  // 6512 hundredths are 65.12 seconds, hence 1 minute, 5 seconds and 12 hundredths; the label
  // above shows the same number unconverted.
  EXPECT_EQ(c_rank_start::f_passtime(6512), "01:05:12");
}

TEST_F(ScreenTest, TheHallOfFameTabShowsOnlyMedalsAndTheChosenTabStandsOut) {
  seed_ranking("jewel", others(5), {entry(800, 200, "old", "b"), entry(700, 300, "older", me)});
  load("jewel");
  press("b_fame");

  EXPECT_FALSE(shown("g_shine"));
  // Both entries get the same medal here, whatever their place, and no place number.
  EXPECT_EQ(image("rank0/i_medal"), "rank0");
  EXPECT_EQ(image("rank1/i_medal"), "rank0");
  EXPECT_EQ(image("rank2/i_medal"), "alpha") << "a row with no entry has no medal";
  EXPECT_EQ(label("rank1/t_nick"), "older");
  EXPECT_EQ(label("rank1/t_rank"), "");
  EXPECT_EQ(label("rank3/t_nick"), "");
  EXPECT_EQ(color("rank1/t_nick"), (Color{1, 0.8f, 0.1f, 1}));
  EXPECT_EQ(t.find("b_fame")->scale, (Vec3{1, 1, 1}));
  EXPECT_EQ(color("b_fame"), (Color{1, 0.8f, 0.6f, 1}));
  EXPECT_EQ(t.find("b_rank")->scale, (Vec3{0.8f, 0.8f, 0.8f}));
  EXPECT_EQ(color("b_rank"), (Color{0.55f, 0.55f, 0.55f, 1}));

  press("b_rank");
  EXPECT_EQ(label("rank4/t_nick"), "p5");
  EXPECT_EQ(image("rank0/i_medal"), "rank1");
}

TEST_F(ScreenTest, AnEmptyListSaysSoInEitherLanguage) {
  seed_ranking("jewel", others(2), {});
  load("jewel");
  EXPECT_EQ(label("t_empty"), "");
  press("b_fame");
  EXPECT_EQ(label("t_empty"), "No one in the Hall of Fame yet");
  press("b_rank");
  EXPECT_EQ(label("t_empty"), "");

  seed_ranking("duck", {}, {});
  load("duck", "Korean");
  EXPECT_EQ(label("t_empty"), "아직 랭킹에 아무도 없어요");
  press("b_fame");
  EXPECT_EQ(label("t_empty"), "아직 명예의 전당에 아무도 없어요");
}

TEST_F(ScreenTest, TabsAndTheStartPanelWaitForTheLoadingButTheStartSetsTheKeys) {
  seed_ranking("jewel", others(3));
  // A hundred failures hold the loading at the step that reads the count for longer than this test
  // runs.
  flaky->fail_reads["quorvel_rank/jewel/max"] = 100;
  open("ranking", "jewel");
  t.frames(5);
  press("b_fame");
  EXPECT_EQ(t.find("b_fame")->scale, (Vec3{1, 1, 1})) << "unchanged from the screen";
  EXPECT_EQ(label("rank0/t_nick"), "");
  // The stage is read before the count, so its 7 has already arrived and can go into
  // jewel_single_stage, though the loading is not over and the panel stays hidden.
  press("b_start");
  EXPECT_FALSE(shown("g_start"));
  EXPECT_EQ(pref_int("tryrank"), 1);
  EXPECT_EQ(pref_int("jewel_single_stage"), 7);
  EXPECT_TRUE(shown("i_loading"));
}

// One result brought back from a game and what the screen answers. `what` becomes the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct ReturnCase {
  const char* what;
  int playtime;
  bool mine_better;  // this device already holds 100 hundredths
  const char* message;
  const char* panel;  // celebration panel shown, or ""
  const char* sound;
  bool enterable;
};

class ReturnedResult : public ScreenTest, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnedResult, SaysWhereItRanksAndOffersTheNicknameOnlyInsideThirtyFive) {
  const ReturnCase& c = GetParam();
  std::vector<std::string> list = others(35);
  // The device's own 100 equals the playtime of that case: a tie counts as already having the
  // better record.
  if (c.mine_better) list[0] = entry(900, 100, "me-old", me);
  seed_ranking("jewel", list);
  prefs().set_text("nickname", "last");
  prefs().set_int("playtime", c.playtime);
  load("jewel");
  std::vector<std::string> heard = sounds();

  EXPECT_TRUE(shown("g_inputnick"));
  EXPECT_EQ(label("g_inputnick/t_cong"), c.message);
  for (const char* panel : {"g_rank0", "g_rank1", "g_rank2"}) EXPECT_EQ(shown(panel), std::string(panel) == c.panel) << panel;
  EXPECT_EQ(shown("g_inputnick/in_nick"), c.enterable);
  EXPECT_EQ(label("g_inputnick/b_enter"), c.enterable ? "Enter" : "O.K");
  if (c.enterable) {
    EXPECT_EQ(t.find("g_inputnick/in_nick")->widget->text, "last");
  }
  // An empty `sound` leaves the sounds unchecked; it does not demand silence.
  if (*c.sound) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), std::string("wav/") + c.sound), heard.end());
  }
  EXPECT_EQ(stored("jewel").size(), 35u) << "ranking a result writes nothing";
}

// The stored results are 100, 200 and so on to 3500. A result of 3450 comes after 34 of them and
// is 35th, the last place with a nickname field; 3550 comes after all 35 and is out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnedResult,
    ::testing::Values(ReturnCase{"first", 50, false, "Congratulations!\nIt is ranked 1", "g_rank0", "s_wow_02", true},
                      ReturnCase{"second", 150, false, "Congratulations!\nIt is ranked 2", "g_rank1", "s_applau_0", true},
                      ReturnCase{"third", 250, false, "Congratulations!\nIt is ranked 3", "g_rank2", "s_applau_0", true},
                      ReturnCase{"thirty_fifth", 3450, false, "Congratulations!\nIt is ranked 35", "", "", true},
                      ReturnCase{"thirty_sixth", 3550, false, "I am sorry. Out Of Ranking.", "", "", false},
                      ReturnCase{"own_better_record", 100, true, "You have a better record.", "", "s_music_unmyung", false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ScreenTest, KoreanTellsThePlaceAndLabelsThePanel) {
  seed_ranking("sachunsung", others(3));
  // 250 comes after 100 and 200 but before 300, which makes it third.
  prefs().set_int("playtime", 250);
  load("sachunsung", "Korean");
  EXPECT_EQ(label("t_gamename"), "사천성");
  EXPECT_EQ(label("b_fame"), "명예의전당");
  EXPECT_EQ(label("g_inputnick/t_cong"), "축하합니다!\n3위에 랭크되었습니다.");
  EXPECT_EQ(label("g_inputnick/text_nick"), "별명입력");
  EXPECT_EQ(label("g_inputnick/b_enter"), "랭킹등록");
}

TEST_F(ScreenTest, AnEnteredNicknameIsCleanedWrittenRememberedAndShown) {
  seed_ranking("jewel", others(3));
  // A semicolon separates the fields of a stored entry, so one left in the nickname would shift
  // the fields after it. It is dropped along with the tab, and abc is both stored and remembered.
  enter(150, "a;b\tc");
  t.frames(2);

  EXPECT_FALSE(shown("g_inputnick"));
  EXPECT_FALSE(shown("g_rank1"));
  EXPECT_EQ(pref_text("nickname"), "abc");
  EXPECT_EQ(label("rank1/t_nick"), "abc");
  std::vector<std::string> list = stored("jewel");
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[1], "850;150;abc;20200305;20200301;device-me");
  EXPECT_EQ(db_get("quorvel_rank/jewel/max"), "4");
}

TEST_F(ScreenTest, TheListWithTheNewEntryShowsOnlyOnceItsWritesHaveAnswered) {
  seed_ranking("jewel", others(3));
  enter(150, "abc");
  EXPECT_TRUE(shown("i_loading")) << "the writes are not answered before the frame's end";
  EXPECT_NE(label("rank1/t_nick"), "abc");
  t.frames(2);
  EXPECT_FALSE(shown("i_loading"));
  EXPECT_EQ(label("rank1/t_nick"), "abc");

  // Loading only reads, so the failure first strikes when the new entry is written. 120 beats the
  // device's own 150, so the nickname field is offered and the write is tried.
  flaky->fail_writes = true;
  enter(120, "abc");
  t.frames(2);
  EXPECT_FALSE(shown("i_loading"));
  EXPECT_EQ(label("g_inputnick/t_cong"), "No Network Connection");
  EXPECT_EQ(stored("jewel")[1], "850;150;abc;20200305;20200301;device-me") << "the list as it was";
}

TEST_F(ScreenTest, ANicknameThatCleansToNothingDoesNothing) {
  seed_ranking("jewel", others(3));
  prefs().set_int("playtime", 150);
  load("jewel");
  type_nick(";;\n");
  press("g_inputnick/b_enter");
  t.frames(2);
  EXPECT_TRUE(shown("g_inputnick"));
  EXPECT_EQ(stored("jewel").size(), 3u);
}

TEST_F(ScreenTest, AnotherDevicesNicknameIsRefusedAndTheDevicesOwnIsAccepted) {
  seed_ranking("jewel", {entry(900, 100, "kim", "a"), entry(500, 500, "mine", me)});
  prefs().set_int("playtime", 300);
  load("jewel");
  type_nick("kim");
  press("g_inputnick/b_enter");
  t.frames(2);
  EXPECT_EQ(label("g_inputnick/t_cong"), "There is a duplicate nickname.");
  EXPECT_TRUE(shown("g_inputnick"));
  EXPECT_EQ(stored("jewel")[1], entry(500, 500, "mine", me)) << "nothing written";

  // The name is taken, but by this very device, so it is no duplicate. 300 beats the stored 500,
  // and the new entry carries today's date, which must be passed below because entry() defaults to
  // 20200301.
  type_nick("mine");
  press("g_inputnick/b_enter");
  t.frames(2);
  EXPECT_FALSE(shown("g_inputnick"));
  EXPECT_EQ(stored("jewel"), (std::vector<std::string>{entry(900, 100, "kim", "a"),
                                                       entry(700, 300, "mine", me, today)}))
      << "the better result replaces the device's old entry";
}

TEST_F(ScreenTest, ComingBackWithTheSameResultFindsTheBetterRecord) {
  seed_ranking("jewel", others(2));
  prefs().set_int("playtime", 150);
  load("jewel");
  type_nick("me");
  press("g_inputnick/b_enter");
  t.frames(2);
  // `playtime` is still 150, which now equals the device's stored result, so the tie is answered
  // as a better record.
  load("jewel");
  EXPECT_EQ(label("g_inputnick/t_cong"), "You have a better record.");
  press("g_inputnick/b_enter");
  EXPECT_FALSE(shown("g_inputnick")) << "O.K closes the message";
}

TEST_F(ScreenTest, ANameThatIsNoGameShowsAnEmptyListRatherThanLoadingForEver) {
  open("ranking", "chess");
  t.frames(2);
  EXPECT_FALSE(shown("i_loading"));
  EXPECT_EQ(label("t_empty"), "No one in the ranking yet");
}

TEST_F(ScreenTest, WithoutANetworkTheLoadingSignGivesWayToAMessage) {
  // Being offline ends the loading with a message in the nickname panel, whereas a single failed
  // read is tried again behind the loading sign.
  t.cmd({{"cmd", "db_offline"}, {"value", true}});
  open("ranking", "jewel");
  t.frames(2);
  EXPECT_FALSE(shown("i_loading"));
  EXPECT_EQ(label("g_inputnick/t_cong"), "No Network Connection");
  EXPECT_EQ(label("g_inputnick/b_enter"), "O.K");
}

TEST_F(ScreenTest, TheStartPanelNamesTheStageAndItsTapStartsTheAttemptInModeZero) {
  struct Case {
    const char* game;
    const char* stage_line;
    const char* goal;
    const char* opens;
  };
  // Stages are stored from 0, so the seeded 7 reads as STAGE: 8. The duck game shows no stage
  // line, yet its stage key is set like the others.
  for (const Case& c : {Case{"jewel", "STAGE: 8", "The goal is to clear it as fast as possible!", "jewel_game"},
                        Case{"duck", "", "The goal is to earn a lot of score!", "duck_game"},
                        Case{"dediduvuzev", "STAGE: 8", "The goal is to clear it as fast as possible!", "shop"}}) {
    seed_ranking(c.game, {});
    // Starts from 2 so that the 0 checked below has to come from the press.
    prefs().set_int("gametype", 2);
    load(c.game);
    press("b_start");
    EXPECT_TRUE(shown("g_start")) << c.game;
    EXPECT_EQ(label("g_start/t_start_stage"), c.stage_line) << c.game;
    EXPECT_EQ(label("g_start/t_exp_02"), c.goal) << c.game;
    EXPECT_EQ(pref_int("tryrank"), 1);
    EXPECT_EQ(pref_int("gametype"), 0) << "a ranking attempt plays in mode 0";
    EXPECT_EQ(pref_int(std::string(c.game) + "_single_stage"), 7);
    press("g_start");
    t.frames(1);
    EXPECT_EQ(t.cmd({{"cmd", "screen"}})["screen"], c.opens) << c.game;
  }
}

TEST_F(ScreenTest, LeavingSetsTheAttemptBackAndReturnsWhereTheGameCameFrom) {
  for (auto [game, back] : {std::pair{"jewel", "mission_ready"}, {"ninja", "shop"}, {"duck", "shop"}, {"zezaduduvo", "mission_ready"}}) {
    load(game);
    // Set after the load, so the 0 checked below comes from leaving the screen.
    prefs().set_int("tryrank", 1);
    press("b_back");
    t.frames(1);
    EXPECT_EQ(t.cmd({{"cmd", "screen"}})["screen"], back) << game;
    EXPECT_EQ(pref_int("tryrank"), 0) << game;
  }
}

TEST_F(ScreenTest, TheBackKeyLeavesToo) {
  load("jewel");
  prefs().set_int("tryrank", 1);
  t.cmd({{"cmd", "key"}, {"key", "escape"}});
  t.frames(2);
  EXPECT_EQ(t.cmd({{"cmd", "screen"}})["screen"], "mission_ready");
  EXPECT_EQ(pref_int("tryrank"), 0);
}

}  // namespace
}  // namespace pv::test
