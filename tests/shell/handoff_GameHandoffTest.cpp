/*
 * Checks what passes between the shell and a game: the keys a game finds at its start, the heart
 * it pays, and the keys it leaves for the result screen. The fixture writes small screens to a
 * temporary folder, and one app, made on first use, runs them for the whole test. A test sets
 * preferences and game data first, then opens the game; the controllers copy what they see during
 * set-up into public fields. Later the test calls the hand-off itself and reads the preferences,
 * or runs a frame so that the result screen's probe reads them.
 */
#include <gtest/gtest.h>

#include "support/TestBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/c_game_base.h"
#include "kit/storage/GameData.h"
#include "kit/storage/c_file.h"
#include "support/TestApp.h"

namespace pv {

// A game controller as the games write theirs: it notes the hearts it finds during its
// set-up, may be told to fail, and leaves through the hand-off.
class t_handoff_game : public c_game_base {
public:
  // The registered names are what the screen's JSON can set under "fields"; controller() uses
  // bo_fail that way. The finish tests set score and expect it back in the result_score keys.
  t_handoff_game() : c_game_base("jewel") {
    field("bo_fail", bo_fail);
    field("in_hearts_seen", in_hearts_seen);
    field("score", score);
  }
  // Reads the hearts while set-up is still running, so in_hearts_seen shows whether the payment
  // came before or after it. The file and the keys are read before the failure is reported, so a
  // failing controller has noted them too.
  bool setup() override {
    c_file& file = c_file::on(object());
    file.f_start();
    in_hearts_seen = GameData::load(file)[GameData::hearts];
    seen = keys();
    return !bo_fail;
  }
  // Only the controller whose object name gives player index 0 pays, so a screen with g_0 and g_1
  // costs one heart, not two.
  bool pays_heart() const override { return Players::contains_one(object().name) == 0; }

  using c_game_base::handoff;
  // Set from the screen's JSON, because set-up runs while the screen opens and a test could not
  // set it in time afterwards.
  bool bo_fail = false;
  int in_hearts_seen = 0;
  int score = 0;
  HandoffKeys seen;
};

// The result screen's first look at the keys.
class t_result_probe : public Behaviour {
public:
  // Copies the keys once, as the screen starts. A key written after that would not show here,
  // which is how the tests prove that the hand-off writes before the screen opens.
  void start() override {
    winner = prefs().get_int("winner");
    turn_last = prefs().get_int("jewel_single_turn_last");
    playtime = prefs().get_int("playtime");
  }
  int winner = 0, turn_last = 0, playtime = 0;
};

PV_TEST_BEHAVIOUR(t_handoff_game)
PV_TEST_BEHAVIOUR(t_result_probe)

namespace test {
namespace {

// Uses the long form of a behaviour entry, with class and fields, because bo_fail needs a value;
// c_file and the probe need none and are given by name alone.
nlohmann::json controller(const std::string& name, bool fail = false) {
  return {{"name", name}, {"behaviours", {{{"class", "t_handoff_game"}, {"fields", {{"bo_fail", fail}}}}}}};
}

class GameHandoffTest : public ::testing::Test {
protected:
  // Writes the usual two-player screen, with one file store object beside both controllers. A test
  // that needs other objects calls screen() again before start_game(), which replaces the file.
  GameHandoffTest() {
    screen("jewel_game", {{{"name", "cfile"}, {"behaviours", {"c_file"}}}, controller("g_0"), controller("g_1")});
    screen("result", {{{"name", "probe"}, {"behaviours", {"t_result_probe"}}}});
  }
  void screen(const std::string& name, const nlohmann::json& objects) {
    folder.write("screens/" + name + ".json", nlohmann::json{{"objects", objects}}.dump());
  }
  TestApp& app() {
    // The constructor only writes files, so the app is first made when a test sets data, a key or
    // opens the game, after both screens exist.
    if (!t) t = std::make_unique<TestApp>(folder.path());
    return *t;
  }
  // The content is hearts, a comma, then coins: "3,25" is 3 hearts and 25 coins.
  void set_file(const std::string& content) { app().cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", content}}); }
  std::string file() { return app().cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"]; }
  PreferenceStore& prefs() { return *app().engine().services().prefs; }
  t_handoff_game& game(const std::string& name) { return *app().find(name)->get<t_handoff_game>(); }
  // Opens the screen at once, without a frame, so set-up has run and any heart is spent when this
  // returns.
  void start_game() { ASSERT_TRUE(app().engine().open_screen_now("jewel_game")); }

  TempFolder folder;
  std::unique_ptr<TestApp> t;
};

// The file starts at 3 hearts. g_0 sees 3 and pays after its own set-up; g_1 then sees 2, so the
// payment reaches the file before the second controller starts.
TEST_F(GameHandoffTest, PlayerOnesControllerSpendsOneHeartAfterItsSetUp) {
  set_file("3,25");
  start_game();
  EXPECT_EQ(file(), "2,25") << "one heart for the game, coins untouched";
  EXPECT_EQ(game("g_0").in_hearts_seen, 3) << "the heart is spent after the set-up, not before";
  EXPECT_EQ(game("g_1").in_hearts_seen, 2) << "player 2's controller spends nothing";
  app().frames(10);
  EXPECT_EQ(file(), "2,25") << "once per game start";
}

// Having no hearts does not stop a game that is already opening: each start takes one, from 0 to
// -1 to -2, and the 5 coins stay.
TEST_F(GameHandoffTest, HeartsGoBelowZeroWithoutALowerBound) {
  set_file("0,5");
  start_game();
  EXPECT_EQ(file(), "-1,5");
  start_game();
  EXPECT_EQ(file(), "-2,5");
}

// No file is set here, so the game creates one with 3 hearts and 0 coins and then spends one of
// them.
TEST_F(GameHandoffTest, AFreshInstallStartsFromThreeHearts) {
  start_game();
  EXPECT_EQ(file(), "2,0");
}

// The replaced screen holds a single controller whose set-up returns false. The unpaid heart
// leaves a line in the log, so the case can be told from a normal start.
TEST_F(GameHandoffTest, AFailedSetUpSpendsNoHeart) {
  screen("jewel_game", {{{"name", "cfile"}, {"behaviours", {"c_file"}}}, controller("g_0", true)});
  set_file("3,0");
  start_game();
  EXPECT_EQ(file(), "3,0");
  EXPECT_TRUE(std::string(app().cmd({{"cmd", "log"}})["lines"].dump()).find("no heart spent") != std::string::npos);
}

TEST_F(GameHandoffTest, WithoutAFileStoreObjectTheControllerUsesItsOwn) {
  screen("jewel_game", nlohmann::json::array({controller("g_0")}));
  set_file("4,0");
  start_game();
  EXPECT_EQ(file(), "3,0");
}

// The stage and mission keys begin with "jewel", the name this controller gives its base class.
// The stage number arrives as stored, 11, and the stored "Korean" becomes the flag kor.
TEST_F(GameHandoffTest, TheGameFindsTheKeysOfTheRoadThatLedToIt) {
  prefs().set_int("gametype", 1);
  prefs().set_int("tryrank", 1);
  prefs().set_text("lang", "Korean");
  prefs().set_text("item0", "03");
  prefs().set_text("item1", "7");
  prefs().set_int("jewel_single_stage", 11);
  prefs().set_text("jewel_single_mission", "보석을 없애서 게이지를 목표까지 채워라.");
  start_game();
  const HandoffKeys& k = game("g_0").seen;
  EXPECT_EQ(k.gametype, 1);
  EXPECT_TRUE(k.tryrank);
  EXPECT_TRUE(k.kor);
  EXPECT_EQ(k.items[0], "03");
  EXPECT_EQ(k.items[1], "7");
  EXPECT_EQ(k.stage, 11);
  EXPECT_EQ(k.mission, "보석을 없애서 게이지를 목표까지 채워라.");
}

// Modes 3 and 4 see empty items although both keys are still stored. Mode 2 then finds "12" again,
// so the items are passed over for those modes and not erased.
TEST_F(GameHandoffTest, TheFourPlayerModesIgnoreTheItemsOfAnOlderShopVisit) {
  prefs().set_text("item0", "12");
  prefs().set_text("item1", "3");
  for (int mode : {3, 4}) {
    prefs().set_int("gametype", mode);
    start_game();
    EXPECT_EQ(game("g_0").seen.items[0], "") << mode;
    EXPECT_EQ(game("g_0").seen.items[1], "") << mode;
  }
  prefs().set_int("gametype", 2);
  start_game();
  EXPECT_EQ(game("g_0").seen.items[0], "12");
}

// The probe reads the keys in its start(), so finding 1, 480 and 6512 there means they were stored
// before the result screen began. The older playtime of 77 is replaced because a new one is given.
TEST_F(GameHandoffTest, FinishWritesTheKeysBeforeTheResultScreenOpens) {
  prefs().set_int("playtime", 77);
  start_game();
  game("g_0").handoff().finish(1, 480, 6512, result_reasons::time_up);
  EXPECT_EQ(app().engine().screen().name(), "jewel_game") << "the result screen opens at the end of the frame";
  app().frames(1);
  ASSERT_EQ(app().engine().screen().name(), "result");
  auto* probe = app().find("probe")->get<t_result_probe>();
  EXPECT_EQ(probe->winner, 1);
  EXPECT_EQ(probe->turn_last, 480);
  EXPECT_EQ(probe->playtime, 6512);
  EXPECT_EQ(prefs().get_text("result_reason"), "time_up");
}

// The two absent values are treated differently: no playtime leaves the stored 77 alone, while no
// reason overwrites "time_up" with an empty text.
TEST_F(GameHandoffTest, FinishWithoutAPlaytimeLeavesTheOldOne) {
  set_file("3,0");  // a fresh game data file would clear "playtime" itself
  prefs().set_int("playtime", 77);
  prefs().set_text("result_reason", "time_up");
  start_game();
  game("g_1").handoff().finish(0, 12, std::nullopt, result_reasons::none);
  app().frames(1);
  auto* probe = app().find("probe")->get<t_result_probe>();
  EXPECT_EQ(probe->winner, 0);
  EXPECT_EQ(probe->turn_last, 12);
  EXPECT_EQ(probe->playtime, 77);
  EXPECT_EQ(prefs().get_text("result_reason"), "") << "no reason leaves none, not an older game's";
}

// The one score, 930, is stored both as the turns left and as the playtime. The rewards set
// earlier, 2 coins and 2 hearts, are replaced by the flat 1 and 0.
TEST_F(GameHandoffTest, AScoredFinishSubmitsTheScoreAndTheFlatReward) {
  prefs().set_float("jewel_single_reward_coin", 2);
  prefs().set_int("jewel_single_reward_heart", 2);
  start_game();
  game("g_0").handoff().finish_scored(0, 930, result_reasons::out_of_energy);
  EXPECT_EQ(prefs().get_int("winner"), 0);
  EXPECT_EQ(prefs().get_int("jewel_single_turn_last"), 930);
  EXPECT_EQ(prefs().get_int("playtime"), 930);
  EXPECT_FLOAT_EQ(prefs().get_float("jewel_single_reward_coin"), 1);
  EXPECT_EQ(prefs().get_int("jewel_single_reward_heart"), 0);
  app().frames(1);
  EXPECT_EQ(app().engine().screen().name(), "result");
}

// One controller finishes for both players, and each score is taken from its own player's object.
// 30 frames at 60 a second are half a second, or 50 hundredths; one frame is about 1.7, so the
// tolerance of 2 allows for a frame more or less.
TEST_F(GameHandoffTest, FinishLeavesEachPlayersScoreAndHowLongTheGameRan) {
  start_game();
  game("g_0").score = 120;
  game("g_1").score = 340;
  app().frames(30);
  game("g_1").handoff().finish(0, 12, std::nullopt, result_reasons::none);
  EXPECT_EQ(prefs().get_text("result_score0"), "120");
  EXPECT_EQ(prefs().get_text("result_score1"), "340");
  EXPECT_NEAR(prefs().get_int("result_time"), 50, 2) << "30 frames at 60 a second, in hundredths";
}

// There is no g_1 on this screen, so the "999" of an earlier game has to be cleared, not left to
// be shown as player 2's score.
TEST_F(GameHandoffTest, APlayerWithoutAScoreLeavesNoneNotAnOldOne) {
  screen("jewel_game", {{{"name", "cfile"}, {"behaviours", {"c_file"}}}, controller("g_0")});
  prefs().set_text("result_score1", "999");
  start_game();
  game("g_0").score = 7;
  game("g_0").handoff().finish_scored(0, 7, result_reasons::out_of_energy);
  EXPECT_EQ(prefs().get_text("result_score0"), "7");
  EXPECT_EQ(prefs().get_text("result_score1"), "");
}

TEST_F(GameHandoffTest, AGameWithOneScoreShowsItForAMissionOnly) {
  // The players' objects carry no score; the finishing controller (a camera) keeps the one.
  screen("jewel_game", {{{"name", "cfile"}, {"behaviours", {"c_file"}}}, {{"name", "g_0"}}, {{"name", "g_1"}},
                        controller("cam")});
  // Mode 0 goes first and leaves "15" behind, so the empty text expected for mode 2 also shows
  // that the key is cleared when the score is not used.
  for (int mode : {0, 2}) {
    prefs().set_int("gametype", mode);
    start_game();
    game("cam").score = 15;
    game("cam").handoff().finish(0, 15, 900, result_reasons::goal_reached);
    EXPECT_EQ(prefs().get_text("result_score0"), mode == 0 ? "15" : "") << "mode " << mode;
    EXPECT_EQ(prefs().get_text("result_score1"), "");
  }
}

// The start leaves "2,0" and the file is then set to "6,90". Adding to the values known at the
// start would give "3,0"; "7,90" shows that the file is read again before the heart is added.
TEST_F(GameHandoffTest, AGrantedHeartIsAddedToTheFileAsItIsNow) {
  start_game();
  set_file("6,90");  // changed by another writer since the game started
  game("g_1").handoff().grant_heart();
  EXPECT_EQ(file(), "7,90");
}

}  // namespace
}  // namespace test
}  // namespace pv
