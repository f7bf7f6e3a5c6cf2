/*
 * Runs the heart dialog on a small game screen, where it offers to continue a finished game for
 * one heart. The fixture puts the dialog beside a controller that only counts the two answers,
 * continue and go to the result. end_game() stores the language and hearts, opens the screen,
 * shows the dialog and starts it. The tests then press its buttons and compare three things that
 * may differ for a while: the count shown, the stored file and the controller's counters.
 */
#include <gtest/gtest.h>

#include "support/TestBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/HeartDialogGame.h"
#include "shell/shop/c_game_shop_heart.h"
#include "shop_Fixture.h"

namespace pv {

// A game controller that only counts the dialog's answers.
class t_heart_game : public Behaviour, public HeartDialogGame {
public:
  // Plain counters, so a second answer to the same offer would show as 2.
  t_heart_game() {
    field("continues", continues);
    field("results", results);
  }
  void f_continue() override { ++continues; }
  void f_go_result() override { ++results; }
  int continues = 0;
  int results = 0;
};

PV_TEST_BEHAVIOUR(t_heart_game)

namespace test {
namespace {

// The heart dialog on a game screen: the offer to continue for one heart.
class HeartDialogGameTest : public ::testing::Test, public ShopFixture {
protected:
  // The controller sits on g_0, the object the dialog looks to for its game; without it, accepting
  // logs that name and costs nothing.
  void SetUp() override {
    assets.screen("duck_game", {{{"name", "g_0"}, {"behaviours", nlohmann::json::array({"t_heart_game"})}},
                                {{"template", "prefab/shell/heart_dialog"}, {"name", "g_convert_heart"}}});
  }
  // The game has started (its heart spent) and has just ended.
  void end_game(int hearts_left, const std::string& lang = "eng") {
    // Language and data are stored before the screen opens, so the dialog finds them when it
    // starts.
    prefs().set_text("lang", lang);
    set_data(std::to_string(hearts_left) + ",50");
    ASSERT_TRUE(t.engine().open_screen_now("duck_game"));
    t.frames(1);
    EXPECT_FALSE(shown(t, "g_convert_heart"));
    // The dialog is hidden until the game ends, so it is activated first and then started by hand,
    // as the end of a game would do.
    t.find("g_convert_heart")->set_active(true);
    dialog().f_start();
  }
  c_game_shop_heart& dialog() { return *t.find("g_convert_heart")->get<c_game_shop_heart>(); }
  t_heart_game& game() { return *t.find("g_0")->get<t_heart_game>(); }
  std::string count() { return shown_text(t, "g_convert_heart/t_heartcount"); }
  bool accept() { return press("g_convert_heart/b_accept"); }
};

// The first accept cannot pay, so it shows an advert and does not continue. Its 5 hearts are
// counted up one every 10 frames: 4 at frame 49, 5 at frame 50. Only the second accept spends a
// heart, from 5 to 4, and continues.
TEST_F(HeartDialogGameTest, WithNoHeartLeftAcceptOffersTheAdvertAndThenContinues) {
  end_game(0);
  EXPECT_EQ(count(), "0");
  ASSERT_TRUE(accept());
  EXPECT_EQ(game().continues, 0);
  EXPECT_EQ(shown_text(t, "g_convert_heart/t_info"), "Charge Heart First");
  EXPECT_EQ(adverts_shown(), 1);
  t.frames(49);
  EXPECT_EQ(count(), "4");
  t.frames(1);
  EXPECT_EQ(count(), "5") << "five steps of 10 frames";
  EXPECT_EQ(data(), "5,50");
  ASSERT_TRUE(accept());
  EXPECT_EQ(game().continues, 1);
  EXPECT_EQ(data(), "4,50");
  t.frames(20);
  EXPECT_FALSE(shown(t, "g_convert_heart")) << "closes once the count's flash has faded";
}

// Two accepts come without a frame between them. The first takes the heart from 2 to 1; the second
// must neither pay nor continue again while the dialog is still closing.
TEST_F(HeartDialogGameTest, TheGameScreenShowsEveryHeartLeft) {
  end_game(2);
  EXPECT_EQ(count(), "2") << "the game has spent its own heart already";
  ASSERT_TRUE(accept());
  ASSERT_TRUE(accept());
  EXPECT_EQ(game().continues, 1) << "one continue per offer, however fast the taps";
  EXPECT_EQ(data(), "1,50");
  t.frames(1);
  EXPECT_FALSE(shown(t, "g_convert_heart")) << "with no flash to fade it closes on the next frame";
}

TEST_F(HeartDialogGameTest, CancelGoesToTheResultAndLeavesTheDialogShown) {
  end_game(3);
  ASSERT_TRUE(press("g_convert_heart/b_cancel"));
  EXPECT_EQ(game().results, 1);
  EXPECT_EQ(game().continues, 0);
  t.frames(5);
  EXPECT_TRUE(shown(t, "g_convert_heart"));
  EXPECT_EQ(data(), "3,50");
}

TEST_F(HeartDialogGameTest, AGameScreenWithoutAControllerKeepsTheHeart) {
  // Replaces the screen with one that has the dialog alone, before end_game() opens it. With no
  // game to continue, the heart must not be taken.
  assets.screen("duck_game", {{{"template", "prefab/shell/heart_dialog"}, {"name", "g_convert_heart"}}});
  end_game(3);
  ASSERT_TRUE(accept());
  EXPECT_EQ(data(), "3,50");
  EXPECT_TRUE(logged(t, "g_0"));
}

// The dialog started at 1 and the file now holds 2, so the new heart gives 3, not 2. The count on
// show stays at 1, even 20 frames later.
TEST_F(HeartDialogGameTest, HeartLettersAddAHeartWithoutChangingTheCount) {
  end_game(1);
  set_data("2,70");  // the file moved on since the dialog started
  dialog().f_heart_add(1);
  EXPECT_EQ(data(), "3,70");
  EXPECT_EQ(count(), "1");
  t.frames(20);
  EXPECT_EQ(count(), "1");
}

// The same dialog is started twice without reopening the screen; the count goes from 1 to 4, so
// nothing is kept from the first start.
TEST_F(HeartDialogGameTest, StartingAgainReadsTheCurrentFile) {
  end_game(1);
  set_data("4,0");
  dialog().f_start();
  EXPECT_EQ(count(), "4");
}

// end_game() opens the screen anew for each language, so the second pass starts from a fresh
// dialog.
TEST_F(HeartDialogGameTest, TheOfferInBothLanguages) {
  end_game(1);
  EXPECT_EQ(shown_text(t, "g_convert_heart/t_info"), "Use 1HEART to Continue Game?");
  end_game(1, "Korean");
  EXPECT_EQ(shown_text(t, "g_convert_heart/t_info"), "하트1개를 사용하여 이어서 하시겠습니까?");
  EXPECT_EQ(shown_text(t, "g_convert_heart/b_accept"), "적용");
}

}  // namespace
}  // namespace test
}  // namespace pv
