/*
 * Drives the main menu through the test app's commands, as a player would, from first launch to
 * leaving for a game, the login or the desktop. open_menu() stores a language and game data and
 * opens the menu directly, skipping the launch screen. Most checks then count frames, because
 * choosing a game, gaining hearts and showing coins all run over many frames while the file is
 * already saved. The menu's counter holds the true balance, the labels follow it, and several
 * tests change the counter directly to start such a run.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "common_ShellAssets.h"
#include "platform/engine/Links.h"
#include "platform/store/PreferenceStore.h"
#include "shell/menu/c_main.h"

namespace pv::test {
namespace {

using nlohmann::json;

class MainMenuTest : public ::testing::Test {
protected:
  MainMenuTest() : app(assets.path()) {}

  // Opens the menu as a later launch does: the language already chosen.
  void open_menu(const std::string& lang = "eng", const std::string& game_data = "") {
    // An empty language writes no key, which leaves the menu as on a first launch, with the
    // language panel open.
    if (!lang.empty()) app.cmd({{"cmd", "pref_set"}, {"key", "lang"}, {"text", lang}});
    // Without data here the menu creates the file itself, with 3 hearts and no coins.
    if (!game_data.empty()) app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", game_data}});
    ASSERT_EQ(app.cmd({{"cmd", "open"}, {"screen", "main"}})["screen"], "main");
  }
  // Gives back the command's reply, whose "ok" says whether the press was taken.
  json press(const std::string& object) { return app.cmd({{"cmd", "press"}, {"object", object}}); }
  std::string file(const std::string& name) { return app.cmd({{"cmd", "file_get"}, {"name", name}})["content"].get<std::string>(); }
  json pref(const std::string& key) { return app.cmd({{"cmd", "pref_get"}, {"key", key}})["value"]; }
  std::string screen() { return app.engine().screen().name(); }
  c_main& menu() { return *app.find("cmain")->get<c_main>(); }

  // Declared before app, whose constructor needs the folder's path; members are built in this
  // order and destroyed in reverse.
  ShellAssets assets;
  TestApp app;
};

// The playtime of 900 is planted to show that creating the game data file sets it back to 0. The
// launch screen takes one frame before the menu opens, and 3 hearts bring up no advert.
TEST_F(MainMenuTest, FirstLaunchCreatesBothFilesAndAsksForTheLanguage) {
  app.cmd({{"cmd", "pref_set"}, {"key", "playtime"}, {"int", 900}});
  app.cmd({{"cmd", "launch"}});
  app.frames(1);
  ASSERT_EQ(screen(), "main");
  EXPECT_EQ(file("zk7_da"), "3,0");
  EXPECT_EQ(file("zk7_no"), "1");
  EXPECT_EQ(pref("playtime"), 0);
  EXPECT_EQ(shown_text(app, "heartnum"), "X3");
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 0");
  EXPECT_TRUE(shown(app, "g_setting"));
  EXPECT_FALSE(shown(app, "g_notice"));
  EXPECT_FALSE(shown(app, "img_circle"));
  EXPECT_EQ(app.cmd({{"cmd", "ads_shown"}})["count"], 0);
}

TEST_F(MainMenuTest, TheSettledMenuIsAtRestAndCountingCoinsOrHeartsIsNot) {
  open_menu("eng", "3,40");
  app.frames(5);
  EXPECT_TRUE(app.engine().resting());
  // Sets the coins shown back to 0 while the balance stays 40, so the menu has a count to run and
  // may not rest until the label has caught up.
  menu().in_coin_s = 0;
  EXPECT_FALSE(app.engine().resting()) << "the coins shown count up to 40";
  app.frames(200);
  ASSERT_EQ(shown_text(app, "t_coin"), "Coin: 40");
  EXPECT_TRUE(app.engine().resting());
  // Hearts given to the counter directly start the same kind of run; 200 frames are more than
  // enough for it to end.
  menu().counter().f_heartcount(2, 10, 1);
  EXPECT_FALSE(app.engine().resting()) << "a heart count runs";
  app.frames(200);
  EXPECT_TRUE(app.engine().resting());
}

// The planted values stand for an earlier session. They are checked before any frame runs, so the
// reset belongs to the launch itself and not to the menu that opens a frame later.
TEST_F(MainMenuTest, LaunchResetsTheAccountStateOfThisLaunch) {
  auto& prefs = *app.engine().services().prefs;
  prefs.set_int("start", 1);
  prefs.set_text("coin1", "5000");
  prefs.set_text("win0", "3/4");
  prefs.set_text("win1", "1/2");
  app.cmd({{"cmd", "launch"}});
  EXPECT_EQ(prefs.get_int("start"), 0);
  EXPECT_EQ(prefs.get_text("coin0"), "0");
  EXPECT_EQ(prefs.get_text("coin1"), "0");
  EXPECT_EQ(prefs.get_text("win0"), "");
  EXPECT_EQ(prefs.get_text("win1"), "");
  EXPECT_EQ(screen(), "launch");
  app.frames(1);
  EXPECT_EQ(screen(), "main");
}

// Plants what a game or ranking attempt may leave behind, a nearly stopped clock included. Opening
// the menu must clear the keys, set the time scale back to 1 and copy the 1250 coins of the file
// to coin0.
TEST_F(MainMenuTest, StartWritesTheLocalCoinsAndClearsTheHandOverKeys) {
  auto& prefs = *app.engine().services().prefs;
  prefs.set_text("nametogo", "duck");
  prefs.set_int("tryrank", 1);
  prefs.set_text("win0", "3/4");
  app.engine().set_time_scale(0.01f);
  open_menu("eng", "4,1250");
  EXPECT_EQ(prefs.get_int("coin0"), 1250);
  EXPECT_EQ(prefs.get_text("nametogo"), "");
  EXPECT_EQ(prefs.get_int("tryrank"), 0);
  EXPECT_EQ(prefs.get_text("win0"), "");
  EXPECT_EQ(app.engine().time_scale(), 1);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 1250");
  EXPECT_EQ(shown_text(app, "heartnum"), "X4");
}

// One language and the labels expected in it; lang is also the value stored as the preference.
struct LabelCase {
  const char* lang;
  const char* setting;
  const char* title;
  const char* charge;
  const char* jewel;
  const char* notice_title;
};

// GoogleTest finds this by the argument's type, so it has to stay in the struct's namespace. A
// failure then names the language instead of printing the struct's bytes.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.lang; }

class MainLabels : public MainMenuTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MainLabels, LaterLaunchesKeepThePanelHiddenAndLabelInTheirLanguage) {
  const LabelCase& c = GetParam();
  open_menu(c.lang);
  EXPECT_FALSE(shown(app, "g_setting"));
  EXPECT_EQ(shown_text(app, "t_setting"), c.setting);
  EXPECT_EQ(shown_text(app, "t_title"), c.title);
  EXPECT_EQ(shown_text(app, "b_chanrge"), c.charge);
  EXPECT_EQ(shown_text(app, "b_jewel"), c.jewel);
  EXPECT_EQ(shown_text(app, "t_notice_title"), c.notice_title);
}

// The texts are compared exactly, including the spaces before and after them.
INSTANTIATE_TEST_SUITE_P(Languages, MainLabels,
                         ::testing::Values(LabelCase{"Korean", "한  글", " Parvello ", " 하트충전 ", "보석맞추기", "공지사항"},
                                           LabelCase{"eng", "English", "  Parvello ", " Charge Hearts ", "Zeriv Ivavavur", "Notcie"}));

// No frame runs between a press and its checks, so choosing a language has to store it, change the
// labels and close the panel within the press itself. The second half opens the panel again from
// the menu and switches back.
TEST_F(MainMenuTest, ChoosingALanguageRelabelsAtOnceAndOpensTheMenu) {
  open_menu("");
  ASSERT_TRUE(shown(app, "g_setting"));
  ASSERT_TRUE(press("b_kor")["ok"]);
  EXPECT_EQ(pref("lang"), "Korean");
  EXPECT_FALSE(shown(app, "g_setting"));
  EXPECT_EQ(shown_text(app, "b_est"), " 게임평가하기 ");
  EXPECT_EQ(shown_text(app, "b_duck"), "오리날다");
  EXPECT_EQ(shown_text(app, "t_setting"), "한  글");

  press("b_setting");
  EXPECT_TRUE(shown(app, "g_setting"));
  press("b_eng");
  EXPECT_EQ(pref("lang"), "eng");
  EXPECT_EQ(shown_text(app, "b_est"), " APP Evaluation ");
  EXPECT_EQ(shown_text(app, "b_duck"), "Zevudo Dera");
  EXPECT_EQ(shown_text(app, "t_setting"), "English");
  EXPECT_FALSE(shown(app, "g_setting"));
}

// The three buttons would otherwise choose a game, show an advert and open the login. 40 frames
// are well past the 20-frame wait, so a late change of screen would be seen as well.
TEST_F(MainMenuTest, UntilALanguageIsChosenTheButtonsDoNothing) {
  open_menu("");
  press("b_jewel");
  press("b_chanrge");
  press("b_login");
  app.frames(40);
  EXPECT_EQ(screen(), "main");
  EXPECT_EQ(menu().counter().heartpoint, 0);
  EXPECT_EQ(pref("nametogo"), "");
  EXPECT_EQ(app.cmd({{"cmd", "ads_shown"}})["count"], 0);

  // Choosing the language now must not replay the earlier press on a game button, so another 40
  // frames run.
  press("b_eng");
  app.frames(40);
  EXPECT_EQ(screen(), "main");  // nothing chosen before the language is remembered
}

// Holds a whole command, so one test body can be fed by a key or by a mouse button.
struct QuitCase {
  const char* name;
  json input;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class MenuQuits : public MainMenuTest, public ::testing::WithParamInterface<QuitCase> {};

// On the test app's default platform, the phone, quitting needs no confirmation; the frame after
// the input already reports it.
TEST_P(MenuQuits, EvenWhileTheLanguagePanelIsShown) {
  open_menu("");
  app.cmd(GetParam().input);
  EXPECT_EQ(app.cmd({{"cmd", "frames"}, {"n", 1}})["quit"], true);
}

// The last argument names the cases from the struct. GoogleTest accepts only letters, digits and
// underscores there, hence "right_button".
INSTANTIATE_TEST_SUITE_P(BackKeyAndRightButton, MenuQuits,
                         ::testing::Values(QuitCase{"escape", {{"cmd", "key"}, {"key", "escape"}}},
                                           QuitCase{"right_button", {{"cmd", "mouse"}, {"button", 1}, {"down", true}, {"x", 10}, {"y", 10}}}),
                         [](const auto& info) { return std::string(info.param.name); });

class DesktopMenuAsks : public MainMenuTest, public ::testing::WithParamInterface<QuitCase> {};

// On the desktop the same inputs open a dialog instead of quitting. Cancel has to close it and
// leave the clock at normal speed, and asking a second time must still work: only b_ok ends the
// app.
TEST_P(DesktopMenuAsks, BeforeQuittingThroughTheBackDialog) {
  app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  open_menu();
  app.cmd(GetParam().input);
  EXPECT_EQ(app.cmd({{"cmd", "frames"}, {"n", 2}})["quit"], false);
  ASSERT_TRUE(shown(app, "g_back"));
  EXPECT_EQ(shown_text(app, "t_back_title"), "Quit Parvello?");

  press("b_cancel");
  app.frames(1);
  EXPECT_FALSE(shown(app, "g_back"));
  EXPECT_EQ(app.engine().time_scale(), 1);
  EXPECT_EQ(screen(), "main");

  app.cmd({{"cmd", "key"}, {"key", "escape"}});
  app.frames(1);
  press("b_ok");
  EXPECT_EQ(app.cmd({{"cmd", "frames"}, {"n", 1}})["quit"], true);
}

INSTANTIATE_TEST_SUITE_P(BackKeyAndRightButton, DesktopMenuAsks,
                         ::testing::Values(QuitCase{"escape", {{"cmd", "key"}, {"key", "escape"}}},
                                           QuitCase{"right_button", {{"cmd", "mouse"}, {"button", 1}, {"down", true}, {"x", 10}, {"y", 10}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wait takes frames 1 to 20 and frame 21 opens the next screen. The second press at frame 1
// neither restarts the wait nor is lost: it replaces the game, so "jewel" is stored. The key stays
// empty until the wait is over.
TEST_F(MainMenuTest, AGameButtonOpensTheGameReadyScreenTwentyFramesLater) {
  open_menu();
  press("b_sachunsung");
  app.frames(1);
  EXPECT_TRUE(shown(app, "img_circle"));
  press("b_jewel");  // during the wait only the game changes
  app.frames(19);
  EXPECT_EQ(screen(), "main");
  EXPECT_EQ(pref("nametogo"), "");
  app.frames(1);
  EXPECT_EQ(screen(), "game_ready");
  EXPECT_EQ(pref("nametogo"), "jewel");
  EXPECT_EQ(file("zk7_da"), "3,0");  // the wait saves the unchanged count
}

TEST_F(MainMenuTest, WithZeroHeartsTheGameStillOpens) {
  // Has to be set before the menu opens, because with 0 hearts the advert is shown during opening.
  // A skipped one grants nothing, so the count is still 0 when the game is chosen.
  app.cmd({{"cmd", "ad_next"}, {"result", "skipped"}});
  open_menu("eng", "0,0");
  EXPECT_EQ(app.cmd({{"cmd", "ads_shown"}})["count"], 1);  // shown at once
  press("b_duck");
  app.frames(19);
  app.cmd({{"cmd", "ad_next"}, {"result", "skipped"}});
  app.frames(2);
  EXPECT_EQ(screen(), "game_ready");
  EXPECT_EQ(pref("nametogo"), "duck");
}

// With adverts not ready nothing can raise the count from -1. The wait still runs and shows its
// circle, but ends without opening a screen or storing a game; with 0 hearts the same press goes
// through.
TEST_F(MainMenuTest, WithMinusOneHeartsTheWaitEndsOnTheMenu) {
  app.cmd({{"cmd", "ads_ready"}, {"value", false}});
  open_menu("eng", "-1,30");
  EXPECT_EQ(shown_text(app, "heartnum"), "X-1");
  press("b_duck");
  app.frames(20);
  EXPECT_TRUE(shown(app, "img_circle"));
  app.frames(40);
  EXPECT_EQ(screen(), "main");
  EXPECT_FALSE(shown(app, "img_circle"));
  EXPECT_EQ(pref("nametogo"), "");
  EXPECT_EQ(file("zk7_da"), "-1,30");
}

// Uses its own folder and app, since the screen file has to be gone before the app runs. The
// chosen game is already stored when the opening fails, so "ninja" stays. logged() drains the log,
// so its second call sees only the last five frames.
TEST_F(MainMenuTest, AMissingGameReadyScreenLeavesTheMenuWithOneLogLine) {
  ShellAssets bare;
  std::filesystem::remove(bare.path() + "/screens/game_ready.json");
  TestApp other(bare.path());
  other.cmd({{"cmd", "pref_set"}, {"key", "lang"}, {"text", "eng"}});
  other.cmd({{"cmd", "open"}, {"screen", "main"}});
  other.cmd({{"cmd", "press"}, {"object", "b_ninja"}});
  other.frames(21);
  EXPECT_EQ(other.engine().screen().name(), "main");
  EXPECT_EQ(other.cmd({{"cmd", "pref_get"}, {"key", "nametogo"}})["value"], "ninja");
  EXPECT_TRUE(logged(other, "game_ready"));
  other.frames(5);
  EXPECT_FALSE(logged(other, "game_ready"));  // asked once, not every frame
}

// Takes the place of the platform's links: it keeps each address asked for, and opens decides the
// answer the menu gets.
class OpenedLinks : public Links {
public:
  bool open(const std::string& url) override {
    urls.push_back(url);
    return opens;
  }
  std::vector<std::string> urls;
  bool opens = true;
};

// The list is compared as a whole, so the press before a language was chosen would show as a third
// entry. It also fixes which button uses which setting.
TEST_F(MainMenuTest, EvaluationAndOtherGamesOpenTheLinksOfTheSettings) {
  OpenedLinks links;
  Services& services = app.engine().services();
  services.links = &links;
  services.settings.store_link = "market://details?id=test.store";
  services.settings.web_link = "https://example.test/other";
  open_menu("");
  press("b_est");  // ignored until a language is chosen
  press("b_kor");
  press("b_est");
  press("b_other");
  EXPECT_EQ(links.urls, (std::vector<std::string>{"market://details?id=test.store", "https://example.test/other"}));
}

// The line appears only after a refused link. 120 frames at 60 a second are the two seconds at
// full strength, and after 100 more its alpha has reached 0.
TEST_F(MainMenuTest, ALinkThatCannotBeOpenedSaysSoAndTheLineFades) {
  OpenedLinks links;
  app.engine().services().links = &links;
  open_menu();
  press("b_other");
  EXPECT_EQ(shown_text(app, "t_link_info"), "") << "an opened link says nothing";
  links.opens = false;
  press("b_est");
  EXPECT_EQ(shown_text(app, "t_link_info"), "This link cannot be opened here");
  EXPECT_EQ(app.find("t_link_info")->widget->color.a, 1);
  app.frames(120);
  EXPECT_EQ(app.find("t_link_info")->widget->color.a, 1) << "it stands two seconds, to be read";
  app.frames(100);
  EXPECT_EQ(app.find("t_link_info")->widget->color.a, 0);
}

// Unlike a game button, this one has no 20-frame wait: the next frame shows the login screen.
TEST_F(MainMenuTest, LoginButtonOpensTheLoginScreen) {
  open_menu();
  press("b_login");
  app.frames(1);
  EXPECT_EQ(screen(), "login");
}

// The label gains 10 a frame until it is no longer below the balance: 110, 120, 130 for a balance
// of 125. The extra 5 stay on show until a touch sets the label to the exact value.
TEST_F(MainMenuTest, CoinsCountUpInStepsOfTenUntilATouch) {
  open_menu("eng", "3,100");
  menu().counter().in_gamedata[1] = 125;  // as a notice paying 25 coins does
  app.frames(1);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 110");
  app.frames(2);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 130");  // passes the balance by up to 9
  app.frames(5);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 130");
  app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", 360}, {"y", 880}});
  app.frames(1);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 125");
}

// in_touch_n holds touches off for 50 frames. Over those frames the label gains 50 times 10, from
// 100 to 600; on frame 51 the finger, still down, takes effect and the label jumps to 1000.
TEST_F(MainMenuTest, ATouchWithinFiftyFramesOfANoticeDoesNotSkipTheCountUp) {
  open_menu("eng", "3,100");
  menu().in_touch_n = 50;  // as confirming a notice does
  menu().counter().in_gamedata[1] = 1000;
  app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", 360}, {"y", 880}});
  app.frames(3);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 130");
  app.frames(47);  // the finger stays down
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 600");
  app.frames(1);
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 1000");
}

TEST_F(MainMenuTest, AMouseClickSkipsTheCountUpOffThePhoneOnly) {
  open_menu("eng", "3,100");
  menu().counter().in_gamedata[1] = 600;
  menu().in_touch_n = 50;
  // Press and release both come before the two frames, so a click has to count even when the
  // button is already up again.
  auto click = [&] {
    app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", 360}, {"y", 880}});
    app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", false}, {"x", 360}, {"y", 880}});
    app.frames(2);
  };
  click();  // the phone takes no mouse path
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 120");
  app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  // Only a few frames of the 50 in in_touch_n have passed, so a click is not held off the way a
  // touch is.
  click();
  EXPECT_EQ(shown_text(app, "t_coin"), "Coin: 600");
}

// Five hearts are saved on frame 1, when the result arrives, so closing the app during the count
// loses none. The label follows slowly: 3 at frame 10, 6 at frame 89, 7 at frame 90. The circle
// goes one frame later, and the file must not be paid a second time when the count ends.
TEST_F(MainMenuTest, AWatchedAdvertIsSavedAtOnceAndCountedUpOverNinetyFrames) {
  open_menu("eng", "2,40");
  press("b_setting");
  ASSERT_TRUE(press("b_chanrge")["ok"]);
  EXPECT_EQ(app.cmd({{"cmd", "ads_shown"}})["count"], 1);
  // Read only to take the earlier sounds off the list, so that the next reading holds the reward's
  // sound alone.
  app.cmd({{"cmd", "sounds"}});
  app.frames(1);  // the result arrives
  EXPECT_EQ(file("zk7_da"), "7,40");
  EXPECT_EQ(shown_text(app, "heartnum"), "X2");
  EXPECT_FALSE(shown(app, "g_setting"));
  EXPECT_EQ(app.cmd({{"cmd", "sounds"}})["sounds"], json::array({"wav/heart_plus"}));
  app.frames(8);
  EXPECT_EQ(shown_text(app, "heartnum"), "X2");
  app.frames(1);
  EXPECT_EQ(shown_text(app, "heartnum"), "X3");
  EXPECT_TRUE(shown(app, "img_circle"));
  app.frames(79);
  EXPECT_EQ(shown_text(app, "heartnum"), "X6");
  app.frames(1);
  EXPECT_EQ(shown_text(app, "heartnum"), "X7");
  app.frames(1);
  EXPECT_FALSE(shown(app, "img_circle"));
  EXPECT_EQ(file("zk7_da"), "7,40");
}

class UnwatchedAdvert : public MainMenuTest, public ::testing::WithParamInterface<const char*> {};

// 100 frames would cover a full count of 90, so a reward that came late would be noticed.
// heartpoint at 0 means that no hearts are waiting to be counted either.
TEST_P(UnwatchedAdvert, GrantsNothing) {
  open_menu("eng", "2,0");
  app.cmd({{"cmd", "ad_next"}, {"result", GetParam()}});
  press("b_chanrge");
  app.frames(100);
  EXPECT_EQ(file("zk7_da"), "2,0");
  EXPECT_EQ(shown_text(app, "heartnum"), "X2");
  EXPECT_EQ(menu().counter().heartpoint, 0);
}

INSTANTIATE_TEST_SUITE_P(SkippedAndFailed, UnwatchedAdvert, ::testing::Values("skipped", "failed"));

// Checks the two conditions one at a time: first no advert is ready, then one is ready but the
// wait for a chosen game keeps the counter busy.
TEST_F(MainMenuTest, TheChargeButtonWaitsForAReadyClientAndAnIdleCount) {
  open_menu("eng", "2,0");
  app.cmd({{"cmd", "ads_ready"}, {"value", false}});
  press("b_chanrge");
  EXPECT_EQ(app.cmd({{"cmd", "ads_shown"}})["count"], 0);
  app.cmd({{"cmd", "ads_ready"}, {"value", true}});
  press("b_jewel");  // a heart wait runs
  press("b_chanrge");
  EXPECT_EQ(app.cmd({{"cmd", "ads_shown"}})["count"], 0);
}

// After 15 frames the label shows 3 of the 7 hearts already saved. Three more are saved at once as
// 10, and the label must still reach 10 without skipping a number or dropping either reward.
TEST_F(MainMenuTest, TwoOverlappingRewardsAreBothSavedAndShown) {
  open_menu("eng", "2,0");
  press("b_chanrge");
  app.frames(15);
  ASSERT_EQ(shown_text(app, "heartnum"), "X3");
  menu().counter().f_heartcount(3, 10, 1);  // a notice's hearts while the advert's are counted
  EXPECT_EQ(file("zk7_da"), "10,0");
  int last = 3;
  for (int i = 0; i < 300; ++i) {
    app.frames(1);
    // Drops the leading "X" before reading the number.
    int now = std::stoi(shown_text(app, "heartnum").substr(1));
    EXPECT_LE(now - last, 1);  // counted one by one
    last = now;
  }
  EXPECT_EQ(shown_text(app, "heartnum"), "X10");
  EXPECT_EQ(file("zk7_da"), "10,0");
}

}  // namespace
}  // namespace pv::test
