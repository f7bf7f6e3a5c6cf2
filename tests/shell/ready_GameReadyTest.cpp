/*
 * Drives the game-ready screen for each game through a TestApp built on ReadyAssets. A test sets
 * the game and language through open(), which opens the screen anew, and then reads the widgets,
 * the preferences or the name of the screen that follows. The cases cover where the mode buttons
 * lead, which of them are shown, the texts in both languages, an unknown game, and the table of
 * keys that replaces the picture when the input is not a phone's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "ready_ScreenAssets.h"
#include "kit/profile/GameProfile.h"
#include "shell/ready/ControlsTable.h"

namespace pv::test {
namespace {

// The full set of mode buttons; the test of offered modes checks each one, so a button that should
// be hidden is caught as well as one that is missing.
const char* const kModeButtons[] = {"b_mission", "b_mission2", "b_2player", "b_team", "b_death"};

class GameReadyTest : public ::testing::Test {
protected:
  void open(const std::string& game, const std::string& lang = "eng") { open_for(t, "game_ready", game, lang); }
  int pref_int(const std::string& key) { return t.engine().services().prefs->get_int(key); }

  ReadyAssets assets;
  // Must stay below assets: members are built in the order they are declared, and this one needs
  // assets.path().
  TestApp t{assets.path()};
};

struct Route {
  std::string game;
  std::string button;
  int gametype;
  std::string screen;
};

class GameReadyRouteTest : public GameReadyTest, public ::testing::WithParamInterface<Route> {};

// Runs once for each Route: opens the game, presses one mode button, then checks the recorded mode
// and the screen reached.
TEST_P(GameReadyRouteTest, ModeButtonRecordsTheModeAndLeavesWithoutAWait) {
  const Route& r = GetParam();
  open(r.game);
  // No route expects 9, so a button that fails to write its mode cannot pass on a value left from
  // before.
  t.engine().services().prefs->set_int("gametype", 9);
  ASSERT_TRUE(t.engine().widgets().press(*t.find(r.button)));
  // Read before any frame runs, so the mode has to be stored by the press itself, ahead of the
  // change of screen.
  EXPECT_EQ(pref_int("gametype"), r.gametype);
  t.frames(1);
  EXPECT_EQ(t.engine().screen().name(), r.screen) << "the mode buttons leave at the end of the same frame";
}

// Modes 0 and 1 lead to mission_ready for four of the games but to the shop for ninja and duck;
// mode 2 leads to the shop, and modes 3 and 4 go straight to the game's own screen. The lambda
// names each case, dropping the "b_" from the button: "jewel" with "b_mission2" becomes
// "jewel_mission2".
INSTANTIATE_TEST_SUITE_P(EveryGame, GameReadyRouteTest,
    ::testing::Values(
        Route{"zezaduduvo", "b_mission", 0, "mission_ready"}, Route{"zezaduduvo", "b_mission2", 1, "mission_ready"},
        Route{"zezaduduvo", "b_2player", 2, "shop"}, Route{"zezaduduvo", "b_team", 3, "zezaduduvo_game"},
        Route{"zezaduduvo", "b_death", 4, "zezaduduvo_game"},
        Route{"dediduvuzev", "b_mission", 0, "mission_ready"}, Route{"dediduvuzev", "b_2player", 2, "shop"},
        Route{"sachunsung", "b_mission", 0, "mission_ready"}, Route{"sachunsung", "b_mission2", 1, "mission_ready"},
        Route{"sachunsung", "b_2player", 2, "shop"},
        Route{"jewel", "b_mission", 0, "mission_ready"}, Route{"jewel", "b_mission2", 1, "mission_ready"},
        Route{"jewel", "b_2player", 2, "shop"},
        Route{"ninja", "b_mission", 0, "shop"}, Route{"ninja", "b_mission2", 1, "shop"}, Route{"ninja", "b_2player", 2, "shop"},
        Route{"duck", "b_mission", 0, "shop"}, Route{"duck", "b_mission2", 1, "shop"}, Route{"duck", "b_2player", 2, "shop"}),
    [](const auto& info) { return info.param.game + "_" + info.param.button.substr(2); });

TEST_F(GameReadyTest, EachGameOffersOnlyItsModes) {
  const std::map<std::string, std::set<std::string>> offered = {
      {"zezaduduvo", {"b_mission", "b_mission2", "b_2player", "b_team", "b_death"}},
      {"dediduvuzev", {"b_mission", "b_2player"}},
      {"sachunsung", {"b_mission", "b_mission2", "b_2player"}},
      {"jewel", {"b_mission", "b_mission2", "b_2player"}},
      {"ninja", {"b_mission", "b_mission2", "b_2player"}},
      {"duck", {"b_mission", "b_mission2", "b_2player"}},
  };
  for (const auto& [game, buttons] : offered) {
    open(game);
    // Compares both ways, so an offered button must show and one that is not offered must be
    // hidden.
    for (const char* b : kModeButtons) EXPECT_EQ(shown(t, b), buttons.count(b) == 1) << game << " " << b;
  }
}

struct Intro {
  std::string game;
  std::string picture;
  std::string eng_title;
  std::string kor_title;
  int lines;  // of the explanation, in both languages
};

TEST_F(GameReadyTest, EachGameShowsItsPictureTitleAndExplanationInBothLanguages) {
  const Intro intros[] = {
      {"dediduvuzev", "texture/dediduvuzev/title", "Dedi Duvuzev", "탱크슈터", 3},
      {"zezaduduvo", "texture/zezaduduvo/title", "Zeza Duduvo", "탱크배틀", 3},
      {"ninja", "texture/ninja/dagger/dagger0", "Ninja Suricket", "닌자수리검", 4},
      {"duck", "texture/duck/duck0", "Zevudo Dera", "오리날다", 2},
      {"sachunsung", "card/b_5", "Ru-Dide-Daze", "사천성", 1},
      {"jewel", "jewel/card/jewel_2", "Zeriv Ivavavur", "보석맞추기", 1},
  };
  for (const Intro& g : intros) {
    for (const char* lang : {"eng", "Korean"}) {
      // Only the exact text "Korean" picks the Korean title here; the other pass of the loop is
      // "eng".
      bool kor = std::string(lang) == "Korean";
      open(g.game, lang);
      EXPECT_EQ(t.find("i_image")->widget->picture, g.picture) << g.game;
      EXPECT_EQ(shown_text(t, "t_title"), kor ? g.kor_title : g.eng_title) << g.game;
      std::string exp = shown_text(t, "t_exp");
      // A text with n line breaks has n + 1 lines: three breaks in ninja's explanation make the
      // expected 4.
      EXPECT_EQ(std::count(exp.begin(), exp.end(), '\n') + 1, g.lines) << g.game << " " << lang << ": " << exp;
    }
  }
}

TEST_F(GameReadyTest, ExplanationsKeepTheirLineBreaks) {
  open("dediduvuzev");
  EXPECT_EQ(shown_text(t, "t_exp"),
            "Move the tank, adjust the angle, adjust the power, and discharge.\nDestroy the enemy tank.\n"
            "Check the direction and intensity of the wind.");
  open("ninja", "Korean");
  EXPECT_EQ(shown_text(t, "t_exp"),
            "화면을 드래그하여 수리검을 발사하세요\n사과나 바나나는 에너지를 채워주므로 맞추지 마세요~.\n"
            "H.E.A.R.T 글자도 맞추지말고 얻어서 하트를 충전하세요~\n오리도 살려주세요");
}

TEST_F(GameReadyTest, ModeLabelsAreKoreanOnlyInKorean) {
  const std::pair<const char*, const char*> korean[] = {
      {"t_mission", " 도전과제(1인용) "}, {"t_mission2", " 도전과제(1인,2인협동) "}, {"t_2player", " 1인 vs 2인 "},
      {"t_team", " 1,4인 vs 2,3인 "},     {"t_death", " 1,2,3,4인 서로 대결 "}};
  open("zezaduduvo", "Korean");
  for (const auto& [label, text] : korean) EXPECT_EQ(shown_text(t, label), text);
  // English comes second on purpose: the same app has just shown Korean, so this also proves that
  // opening the screen again does not keep the Korean labels.
  open("zezaduduvo", "eng");
  for (const auto& [label, text] : korean) {
    EXPECT_EQ(shown_text(t, label), designed_text("game_ready", label));
    // Without this, a label missing from both the screen and its design would compare as two empty
    // texts and pass.
    EXPECT_FALSE(shown_text(t, label).empty());
  }
}

TEST_F(GameReadyTest, UnknownGameKeepsTheDesignedTextsAndSaysSo) {
  logged(t, "");
  open("chess");
  EXPECT_TRUE(logged(t, "\"chess\" is no game"));
  EXPECT_EQ(shown_text(t, "t_title"), designed_text("game_ready", "t_title"));
  // With no row to read modes from, the team button is hidden while the one-player mission button
  // stays.
  EXPECT_FALSE(shown(t, "b_team"));
  EXPECT_TRUE(shown(t, "b_mission"));
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// Opens each game twice in one app, first as a phone and then as a desktop, so the table has to
// depend on the input at the time the screen opens.
TEST_F(GameReadyTest, OnADesktopTheTableOfKeysStandsWhereThePictureWasWithALinePerPlayerAndThePictureMovesBesideTheTitle) {
  for (const GameProfile& game : GameProfile::all()) {
    t.engine().input().set_phone(true);
    open(game.name);
    EXPECT_EQ(t.find("t_controls"), nullptr) << "a phone has no keys: " << game.name;
    t.engine().input().set_phone(false);
    open(game.name);
    SceneObject* table = t.find("t_controls");
    ASSERT_NE(table, nullptr) << game.name;
    const std::string& text = table->widget->text;
    // A game steers when its English text for directions is not empty, which is told by its first
    // character; the pointer itself must therefore not be null. Only zezaduduvo is expected to
    // have a line for a fourth player.
    bool four = std::string(game.name) == "zezaduduvo", steers = *game.controls.directions.eng;
    // The leading line break ties the match to the start of a line, so each player must have a
    // line of their own.
    EXPECT_NE(text.find(steers ? "\n1P  W A S D · Space" : "\n1P  Space"), std::string::npos) << text;
    EXPECT_NE(text.find(steers ? "\n2P  Arrows · Enter" : "\n2P  Enter"), std::string::npos) << text;
    // A game without directions must not leave an empty entry in front of the separator.
    EXPECT_EQ(text.find("Keys: · "), std::string::npos) << text;
    // Compares two truths: the 4P line must be there for the four-player game and absent for the
    // others.
    EXPECT_EQ(text.find("\n4P  Num 8 4 5 6 · Num 0") != std::string::npos, four) << text;
    EXPECT_TRUE(t.find("i_image")->widget->picture.empty());
    // The path asks for a child of t_title, so a picture placed elsewhere on the screen does not
    // count.
    SceneObject* beside = t.find("t_title/i_title_picture");
    ASSERT_NE(beside, nullptr) << "the game's picture still shows, beside the title: " << game.name;
    EXPECT_FALSE(beside->widget->picture.empty()) << game.name;
  }
}

// Covers named keys with a label of their own ("return" gives "Enter"), keypad keys ("keypad 0"
// gives "Num 0"), names that only gain capitals, and a digit that stays as it is.
TEST(ControlsTableTest, KeysArePrintedAsOnTheKeyboard) {
  const std::pair<const char*, const char*> cases[] = {
      {"w", "W"}, {"return", "Enter"}, {"space", "Space"}, {"right shift", "Right Shift"}, {"keypad 0", "Num 0"}, {"6", "6"}};
  for (auto [key, label] : cases) EXPECT_EQ(ControlsTable::key_label(key), label);
}

}  // namespace
}  // namespace pv::test
