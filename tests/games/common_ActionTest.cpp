/*
 * Runs the shared action-game controller through a minimal subclass and checks its item slots,
 * energy bar, heart letters and end of game. The fixture writes a small screen into a temporary
 * folder. open() starts a TestApp on it with chosen preferences, and the tests then call the
 * controller or press dialog buttons and step frames. The subclass drives the shared per-frame
 * steps from its update and logs the hooks the controller calls, so a test reads the outcome from
 * its vectors, the scene or the stored data. Nothing that touches the app may run before open(),
 * which creates it.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "games/common/c_game_action.h"
#include "support/TestBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv {

// The smallest action game: it records what the shared controller asks of it.
class t_action_game : public c_game_action {
public:
  t_action_game() : c_game_action("ninja") {}
  // Timers and energy stand still once play has ended, but the end step runs in every frame. When
  // the energy step ends the game, the end step still follows in the same update, so the count of
  // 150 already reads 149 after that frame.
  void update() override {
    if (playing) {
      f_frame_timers();
      f_frame_energy();
    }
    f_frame_end();
  }
  // used holds two entries per use, the item and then its slot: item 3 spent from slot 1 appends
  // 3, 1.
  std::vector<int> used, bars_out;
  std::vector<Effect> effects;
  int continues = 0;
  // Answers the overrides below give to the controller; a test changes them after open(), since
  // each open() builds a new controller.
  bool floored = false, pays = true, ready = true;

protected:
  bool setup_game() override { return true; }
  void use_item(int item, int slot) override {
    used.push_back(item);
    used.push_back(slot);
  }
  void play_effect(Effect e) override { effects.push_back(e); }
  void on_bar_empty(int slot) override { bars_out.push_back(slot); }
  bool energy_floored() const override { return floored; }
  bool pays_letter_heart() const override { return pays; }
  bool ready_to_finish() const override { return ready; }
  void on_continue() override { ++continues; }
};

PV_TEST_BEHAVIOUR(t_action_game)

namespace test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Binary mode copies the bytes without changing line ends. A file that cannot be opened yields an
// empty string, not an error.
std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

json image(const std::string& name, const std::string& picture = "white") {
  return {{"name", name}, {"widget", {{"kind", "image"}, {"picture", picture}}}};
}

// Builds the object tree the controller looks up by name: ten slot pictures showing "rect", ten
// timer bars, the energy bar, the red edge at zero opacity, the score and the five letters.
// Renaming one here detaches it from the code that searches for it.
json controller() {
  json pictures = json::array(), bars = json::array(), letters = json::array();
  for (int k = 0; k < 10; ++k) {
    pictures.push_back(image("i_buy_s_" + std::to_string(k), "rect"));
    bars.push_back(image("i_buy_b_" + std::to_string(k)));
  }
  for (int i = 0; i < 5; ++i)
    letters.push_back({{"name", "t_h" + std::to_string(i)}, {"widget", {{"kind", "text"}, {"text", std::string("HEART").substr(i, 1)}}}});
  json buy = {{"name", "g_buy"},
              {"children", {{{"name", "i_buy_s"}, {"children", pictures}}, {{"name", "i_buy_b"}, {"children", bars}}}}};
  // The position in this list equals the number in the name, so the item digit 7 leads to
  // a/s_item7.
  json fields = {{"s_missiles", {"a/s_item0", "a/s_item1", "a/s_item2", "a/s_item3", "a/s_item4", "a/s_item5",
                                 "a/s_item6", "a/s_item7"}}};
  return {{"name", "g_0"},
          {"behaviours", {{{"class", "t_action_game"}, {"fields", fields}}}},
          {"children", {buy, image("i_energy"),
                        {{"name", "i_edge"}, {"widget", {{"kind", "image"}, {"color", {0.75, 0, 0, 0}}}}}, {{"name", "t_score"}, {"widget", {{"kind", "text"}}}},
                        {{"name", "g_hearttext"}, {"children", letters}}}}};
}

// A game screen with one action controller, the heart dialog and the file store.
class ActionTest : public ::testing::Test {
protected:
  ActionTest() {
    const fs::path built_in = PARVELLO_ASSETS_DIR;
    // The real dialog is copied from the assets, so the tests press the same b_accept and b_cancel
    // buttons as players do.
    folder.write("prefab/shell/heart_dialog.json", read(built_in / "prefab/shell/heart_dialog.json"));
    // One object is enough here: the tests only need a result screen that can open, and read its
    // name.
    folder.write("screens/result.json", json{{"objects", {{{"name", "stand_in"}}}}}.dump());
    json objects = {controller(), image("i_rect", "rect"), {{"name", "cfile"}, {"behaviours", {"c_file"}}},
                    {{"template", "prefab/shell/heart_dialog"}, {"name", "g_convert_heart"}}};
    folder.write("screens/action_game.json", json{{"objects", objects}}.dump());
  }
  // Preferences and the data file are set before the screen opens, so the controller's start-up
  // finds them. Each call replaces the app, which lets one test run several cases but invalidates
  // references taken from the earlier one. A failed assertion leaves only this function; the
  // calling test goes on.
  void open(int gametype, const std::string& items = "", int tryrank = 0) {
    app = std::make_unique<TestApp>(folder.path());
    prefs().set_int("gametype", gametype);
    prefs().set_int("tryrank", tryrank);
    prefs().set_text("item0", items);
    app->cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "3,0"}});
    ASSERT_TRUE(app->engine().open_screen_now("action_game"));
  }
  PreferenceStore& prefs() { return *app->engine().services().prefs; }
  // Valid only while the game screen is open: the result screen has no g_0, so tests that end
  // there read the screen name and the preferences instead.
  t_action_game& g() { return *app->find("g_0")->get<t_action_game>(); }
  float bar() { return app->find("g_0/i_energy")->scale.x; }
  float edge() { return app->find("g_0/i_edge")->widget->color.a; }
  // The number before the comma counts the hearts: a paid set of letters turns 3,0 into 4,0 and a
  // continue turns it into 2,0.
  std::string data() { return app->cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"]; }
  std::string screen() { return app->engine().screen().name(); }
  bool dialog_shown() { return app->find("g_convert_heart")->active_in_hierarchy(); }

  TempFolder folder;
  std::unique_ptr<TestApp> app;
};

TEST_F(ActionTest, BoughtItemsFillTheSlotsInTheirOrder) {
  open(0, "73");
  EXPECT_EQ(g().slots().picture(0), "a/s_item7");
  EXPECT_EQ(g().slots().picture(1), "a/s_item3");
  EXPECT_EQ(g().slots().picture(2), "rect");
  EXPECT_EQ(g().slots().bar(0), 0) << "every timer bar starts empty";
}

TEST_F(ActionTest, PressingASlotSpendsItsItemAndRunsItsTimerBarFor286Frames) {
  open(0, "73");
  g().f_sel_buy(1);
  EXPECT_EQ(g().used, (std::vector<int>{3, 1}));
  EXPECT_EQ(g().slots().picture(1), "rect");
  EXPECT_EQ(g().slots().bar(1), 1);
  app->frames(285);
  EXPECT_TRUE(g().bars_out.empty());
  app->frames(1);
  EXPECT_EQ(g().bars_out, std::vector<int>{1});
  g().f_sel_buy(1);
  EXPECT_EQ(g().used.size(), 2u) << "a spent slot is empty";
}

TEST_F(ActionTest, AnEndedGameKeepsItsItems) {
  open(0, "7");
  g().f_end();
  g().f_sel_buy(0);
  EXPECT_TRUE(g().used.empty());
  EXPECT_EQ(g().slots().picture(0), "a/s_item7");
}

// The ten frames count from the release, not from the press, so a finger resting on a slot keeps
// input blocked for as long as it stays.
TEST_F(ActionTest, AnItemPressBlocksInputUntilTenFramesAfterTheRelease) {
  open(0);
  g().f_sel_buy(4);  // an empty slot: nothing used, input blocked all the same
  EXPECT_TRUE(g().used.empty());
  EXPECT_FALSE(g().input_open());
  app->frames(30);
  EXPECT_FALSE(g().input_open()) << "held without release";
  g().f_up_buy();
  app->frames(9);
  EXPECT_FALSE(g().input_open());
  app->frames(1);
  EXPECT_TRUE(g().input_open());
}

// Results are compared as whole hundredths, so float noise does not matter. 0.5 + 0.8 is capped at
// 1, 0.1 - 0.4 goes down to -0.3 unless floored at 0, and 0.555 is cut to 0.55, not rounded up.
TEST_F(ActionTest, EnergyChangesInWholeHundredths) {
  struct Case {
    float start, change;
    bool floored;
    float after;
  } cases[] = {
      {1, -0.1f, false, 0.9f},     {0.3f, -0.01f, false, 0.29f}, {0.7f, -0.1f, false, 0.6f},
      {0.5f, 0.8f, false, 1},      {0.1f, -0.4f, false, -0.3f},  {0.1f, -0.4f, true, 0},
      {0.555f, 0, false, 0.55f},
  };
  for (const Case& c : cases) {
    float e = EnergyGauge::changed(c.start, c.change, c.floored);
    EXPECT_EQ(EnergyGauge::hundredths(e), EnergyGauge::hundredths(c.after)) << c.start << " + " << c.change;
  }
}

TEST_F(ActionTest, TheBarDrainsOneHundredthPerFrameAndSettlesOnTheEnergy) {
  open(0);
  g().f_energy(-0.29f);
  EXPECT_FLOAT_EQ(edge(), 0.5f) << "a loss flashes the edge";
  app->frames(28);
  EXPECT_EQ(EnergyGauge::hundredths(bar()), 72);
  app->frames(1);
  EXPECT_EQ(EnergyGauge::hundredths(bar()), 71);
  app->frames(20);
  EXPECT_EQ(EnergyGauge::hundredths(bar()), 71) << "the bar stops on the energy";
  EXPECT_FLOAT_EQ(edge(), 0) << "the flash has faded";
  g().f_energy(0.2f);
  EXPECT_EQ(EnergyGauge::hundredths(bar()), 91) << "a gain shows at once";
  EXPECT_EQ(g().effects.back(), t_action_game::Effect::energy_gain);
}

TEST_F(ActionTest, ALossUnderTheShieldChangesNothingNotEvenTheEdge) {
  open(0);
  g().in_shield = 5;
  g().f_energy(-0.5f);
  EXPECT_FLOAT_EQ(g().fl_energy, 1);
  EXPECT_FLOAT_EQ(edge(), 0);
}

TEST_F(ActionTest, FiveLettersPayOneHeartAndALetterTwiceCountsOnce) {
  open(0);
  // Five calls but only four different letters, so the set is still one short.
  for (int no : {0, 1, 1, 2, 3}) g().f_gain_heart(no);
  EXPECT_EQ(data(), "3,0");
  g().f_gain_heart(4);
  EXPECT_EQ(data(), "4,0");
  EXPECT_EQ(g().in_hearts, std::vector<int>(5, 0)) << "the set starts again";
  EXPECT_EQ(g().effects.back(), t_action_game::Effect::heart);
}

TEST_F(ActionTest, AControllerThatDoesNotPayCollectsTheSetForNothing) {
  open(1);
  g().pays = false;
  for (int no = 0; no < 5; ++no) g().f_gain_heart(no);
  EXPECT_EQ(data(), "3,0");
  EXPECT_EQ(g().in_hearts, std::vector<int>(5, 0));
}

// The bar takes 100 frames to empty and the game ends in the next. That frame leaves 149 on the
// count, so 148 more leave 1 and one further frame brings the offer.
TEST_F(ActionTest, AnEmptyBarEndsTheGameAndOffersTheContinueWhenTheEndCountRunsOut) {
  open(0);
  g().f_energy(-1);
  app->frames(100);
  EXPECT_TRUE(g().playing) << "the bar drains a hundredth a frame";
  app->frames(1);
  EXPECT_FALSE(g().playing);
  EXPECT_EQ(g().in_end, 149) << "set to 150, counted down in the frame of the end";
  app->frames(148);
  EXPECT_FALSE(dialog_shown());
  app->frames(1);
  EXPECT_TRUE(dialog_shown());
  EXPECT_TRUE(app->cmd({{"cmd", "press"}, {"object", "g_convert_heart/b_accept"}})["ok"]);
  EXPECT_TRUE(g().playing);
  EXPECT_EQ(g().continues, 1);
  EXPECT_EQ(EnergyGauge::hundredths(bar()), 100);
  EXPECT_EQ(data(), "2,0") << "the continue's heart (the stage controller pays the game's)";
}

TEST_F(ActionTest, RefusingTheContinueWritesTheScoredResult) {
  open(1);
  g().f_score(120);
  g().f_end();
  // f_end is called between frames here, so the whole count of 150 is still to run, unlike an end
  // that comes from the energy step.
  app->frames(150);
  ASSERT_TRUE(dialog_shown());
  EXPECT_TRUE(app->cmd({{"cmd", "press"}, {"object", "g_convert_heart/b_cancel"}})["ok"]);
  app->frames(1);
  EXPECT_EQ(screen(), "result");
  EXPECT_EQ(prefs().get_int("winner"), 0);
  EXPECT_EQ(prefs().get_int("ninja_single_turn_last"), 120);
  EXPECT_EQ(prefs().get_int("playtime"), 120);
  EXPECT_FLOAT_EQ(prefs().get_float("ninja_single_reward_coin"), 1.0f);
}

TEST_F(ActionTest, TheMatchAndARankingAttemptGoStraightToTheResult) {
  struct Case {
    int gametype, tryrank, winner;
  } cases[] = {{2, 0, 1}, {0, 1, 0}};
  for (const Case& c : cases) {
    open(c.gametype, "", c.tryrank);
    g().f_end();
    // 150 frames for the end count and one for the change of screen.
    app->frames(151);
    EXPECT_EQ(screen(), "result") << c.gametype;
    EXPECT_EQ(prefs().get_int("winner"), c.winner) << "the player whose energy ran out loses the match";
  }
}

// 300 frames are twice the end count. The offer then comes in the first ready frame, so readiness
// is asked again each frame and the count does not start over.
TEST_F(ActionTest, AnEndedGameWaitsWhileItIsNotReadyToFinish) {
  open(0);
  g().ready = false;
  g().f_end();
  app->frames(300);
  EXPECT_FALSE(dialog_shown());
  g().ready = true;
  app->frames(1);
  EXPECT_TRUE(dialog_shown());
}

}  // namespace
}  // namespace test
}  // namespace pv
