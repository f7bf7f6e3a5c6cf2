/*
 * Tests the screen where a player picks a mission stage: which stages are open, the popup for a
 * picked stage, the number codes that open or lock all stages, and the way on to the shop. Each
 * game keeps its progress under its own name, as an index from 0, while the buttons are numbered
 * from 1. Tests set that key before open(), because the lock pictures are set when the screen
 * opens. Starting a stage goes through the heart counter, so those tests run frames before
 * checking the screen.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "ready_ScreenAssets.h"
#include "shell/heart/c_heart.h"
#include "shell/mission/c_game_single.h"

namespace pv::test {
namespace {

class MissionScreenTest : public ::testing::Test {
protected:
  void open(const std::string& game, const std::string& lang = "eng") { open_for(t, "mission_ready", game, lang); }
  void press(const std::string& button) { ASSERT_TRUE(t.engine().widgets().press(*t.find(button))) << button; }
  void pick(std::initializer_list<int> stages) {
    for (int n : stages) press("b_" + std::to_string(n));
  }
  // Judged by the button's picture, which is set on opening; it does not follow a change of the
  // stored value while the screen stays open.
  bool locked(int n) { return t.find("b_" + std::to_string(n))->widget->picture == "icon/locked_stage"; }
  c_game_single& missions() { return *t.find("Main Camera")->get<c_game_single>(); }
  PreferenceStore& prefs() { return *t.engine().services().prefs; }
  std::string screen() { return t.engine().screen().name(); }

  ReadyAssets assets;
  // Built from the folder above it, so assets has to be declared first.
  TestApp t{assets.path()};
};

TEST_F(MissionScreenTest, AFreshInstallOffersOnlyTheFirstStage) {
  open("dediduvuzev");
  EXPECT_EQ(prefs().get_int("dediduvuzev_single_unlock"), 0);
  EXPECT_FALSE(locked(1));
  for (int n = 2; n <= 36; ++n) EXPECT_TRUE(locked(n)) << n;
  EXPECT_FALSE(shown(t, "g_info")) << "the popup is closed when the screen starts";
  press("b_1");
  EXPECT_TRUE(shown(t, "g_info"));
  EXPECT_EQ(shown_text(t, "t_stage"), "1");
  EXPECT_EQ(shown_text(t, "b_start"), "Start!");
  // A copy of the colour while stage 1 is picked, compared once after a locked stage and once
  // after coming back.
  Color playable = t.find("b_start")->widget->color;
  press("b_2");
  EXPECT_EQ(shown_text(t, "t_stage"), "2");
  EXPECT_EQ(shown_text(t, "b_start"), "Locked");
  EXPECT_FALSE(t.find("b_start")->widget->color == playable) << "a locked stage's button is greyed";
  press("b_1");
  EXPECT_TRUE(t.find("b_start")->widget->color == playable) << "and takes its colour back";
}

// A stored 5 opens stages 1 to 6. Stage 6 and stage 7 are the two sides of the limit, for the
// pictures as well as the popup's button.
TEST_F(MissionScreenTest, UnlockedStagesAreTheStoredIndexPlusOne) {
  prefs().set_int("jewel_single_unlock", 5);
  open("jewel");
  for (int n = 1; n <= 6; ++n) EXPECT_FALSE(locked(n)) << n;
  EXPECT_TRUE(locked(7));
  missions().f_info(6);
  EXPECT_EQ(shown_text(t, "b_start"), "Start!");
  missions().f_info(7);
  EXPECT_EQ(shown_text(t, "b_start"), "Locked");
}

// The button objects for 21 to 36 exist in this game too but are hidden. Opening another game on
// the same app shows them again.
TEST_F(MissionScreenTest, ZezaDuduvoShowsTwentyStages) {
  prefs().set_int("zezaduduvo_single_unlock", 20);
  open("zezaduduvo");
  for (int n = 1; n <= 20; ++n) EXPECT_TRUE(shown(t, "b_" + std::to_string(n))) << n;
  for (int n = 21; n <= 36; ++n) EXPECT_FALSE(shown(t, "b_" + std::to_string(n))) << n;
  open("sachunsung");
  EXPECT_TRUE(shown(t, "b_36"));
}

// Each pick adds its number to cheat, and the whole text has to match. The code stores the game's
// number of stages, 36 here and 20 for zezaduduvo. A 1 picked first makes the text "124682468",
// which no longer matches.
TEST_F(MissionScreenTest, TheUnlockCodeWorksOnlyAsTheFirstPicks) {
  open("dediduvuzev");
  pick({2, 4, 6, 8, 2, 4, 6, 8});
  EXPECT_EQ(prefs().get_int("dediduvuzev_single_unlock"), 36);
  EXPECT_EQ(missions().cheat, "24682468");
  EXPECT_TRUE(locked(5)) << "the new unlock value shows when the screen is next opened";
  open("dediduvuzev");
  for (int n = 1; n <= 36; ++n) EXPECT_FALSE(locked(n)) << n;

  open("zezaduduvo");
  pick({2, 4, 6, 8, 2, 4, 6, 8});
  EXPECT_EQ(prefs().get_int("zezaduduvo_single_unlock"), 20);

  open("jewel");
  pick({1, 2, 4, 6, 8, 2, 4, 6, 8});
  EXPECT_EQ(prefs().get_int("jewel_single_unlock"), 0) << "a stage picked first spoils the code";
}

// The code backwards stores 0, so only stage 1 is open when the screen is next shown.
TEST_F(MissionScreenTest, TheLockCodeLeavesOnlyStageOne) {
  prefs().set_int("sachunsung_single_unlock", 17);
  open("sachunsung");
  pick({8, 6, 4, 2, 8, 6, 4, 2});
  EXPECT_EQ(prefs().get_int("sachunsung_single_unlock"), 0);
  open("sachunsung");
  EXPECT_FALSE(locked(1));
  EXPECT_TRUE(locked(2));
}

// Numbers are joined as text, so 24, 6, 8, 24, 6, 8 also gives "24682468" with six picks instead
// of eight.
TEST_F(MissionScreenTest, TwoDigitStagesAddTwoDigitsToTheCode) {
  open("jewel");
  pick({24, 6, 8, 24, 6, 8});
  EXPECT_EQ(prefs().get_int("jewel_single_unlock"), 36);
}

// A stored 2 opens stages 1 to 3, so stage 3 is the last playable one. It is handed on as index 2,
// at the press and before the wait. The wait fills 20 frames and the shop opens on frame 21.
TEST_F(MissionScreenTest, StartingAPlayableStageWaitsOnTheHeartCounterThenOpensTheShop) {
  prefs().set_int("dediduvuzev_single_unlock", 2);
  open("dediduvuzev");
  press("b_3");
  press("b_start");
  EXPECT_FALSE(missions().bo_info);
  EXPECT_FALSE(shown(t, "g_info"));
  EXPECT_EQ(prefs().get_int("dediduvuzev_single_stage"), 2);
  t.frames(20);
  EXPECT_EQ(screen(), "mission_ready") << "the heart counter's wait runs first";
  t.frames(1);
  EXPECT_EQ(screen(), "shop");
}

// The popup stays open, and 40 frames, twice the wait, show that no change of screen was begun.
TEST_F(MissionScreenTest, ALockedStageDoesNotStart) {
  open("dediduvuzev");
  press("b_2");
  press("b_start");
  EXPECT_TRUE(missions().bo_info);
  EXPECT_TRUE(shown(t, "g_info"));
  t.frames(40);
  EXPECT_EQ(screen(), "mission_ready");
}

TEST_F(MissionScreenTest, StartWithNoStagePickedDoesNothing) {
  open("jewel");
  // Called directly because the start button belongs to the popup, which is closed. An empty
  // st_scene shows that the heart counter was given no screen to open.
  missions().f_press_start();  // no stage keys were written for the game to read
  EXPECT_EQ(t.find("g_heart")->get<c_heart>()->st_scene, "");
  t.frames(40);
  EXPECT_EQ(screen(), "mission_ready");
}

// Stage 1 is playable, so only the count of -1 keeps the shop from opening.
TEST_F(MissionScreenTest, WithMinusOneHeartTheWaitEndsOnTheScreen) {
  t.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "-1,40"}});
  open("jewel");
  press("b_1");
  press("b_start");
  t.frames(40);
  EXPECT_EQ(screen(), "mission_ready");
}

// 30 frames are longer than the heart counter's wait, so a start set off by the cancel button
// would show.
TEST_F(MissionScreenTest, CancelClosesThePopup) {
  open("jewel");
  press("b_1");
  press("b_info_cancel");
  EXPECT_FALSE(shown(t, "g_info"));
  EXPECT_FALSE(missions().bo_info);
  t.frames(30);
  EXPECT_EQ(screen(), "mission_ready");
}

// The old playtime is cleared at the press, before the ranking screen opens on the next frame, so
// that screen does not find 6512.
TEST_F(MissionScreenTest, TheRankingButtonClearsThePlaytimeAndOpensTheRanking) {
  prefs().set_int("playtime", 6512);
  open("sachunsung");
  press("b_ranking");
  EXPECT_EQ(prefs().get_int("playtime"), 0);
  t.frames(1);
  EXPECT_EQ(screen(), "ranking");
}

TEST_F(MissionScreenTest, OpeningTheScreenEndsARankingAttempt) {
  prefs().set_int("tryrank", 1);
  open("jewel");
  EXPECT_EQ(prefs().get_int("tryrank"), 0);
}

// Korean replaces the headings with its own texts and a font for the ranking button. English shows
// the texts written in the screen file; the button's text is kept there under its label,
// t_ranking, hence the choice of name in the loop.
TEST_F(MissionScreenTest, HeadingsFollowTheLanguage) {
  open("jewel", "Korean");
  EXPECT_EQ(shown_text(t, "b_ranking"), " 도전랭킹! ");
  EXPECT_EQ(t.find("b_ranking")->label()->widget->font, "font/MyFont");
  EXPECT_EQ(shown_text(t, "Text_mission"), "도전과제");
  EXPECT_EQ(shown_text(t, "Text_reward"), "성공보상");
  open("jewel", "eng");
  for (const char* o : {"b_ranking", "Text_mission", "Text_reward"})
    EXPECT_EQ(shown_text(t, o), designed_text("mission_ready", o == std::string("b_ranking") ? "t_ranking" : o)) << o;
}

}  // namespace
}  // namespace pv::test
