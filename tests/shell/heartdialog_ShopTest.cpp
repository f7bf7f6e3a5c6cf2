/*
 * Tests the heart dialog as the shop uses it, where accepting turns a heart into coins for the
 * shop panels. open() stores the game type and save data, loads the shop and shows the dialog
 * through the first panel's heart button. Each accept changes the file and the panels at once,
 * while the displayed count follows in steps of 10 frames, then flashes, and the dialog closes
 * itself. A refused accept or the charge button asks for an advert, which is worth five hearts
 * when watched.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "shell/shop/c_game_shop.h"
#include "shell/shop/c_game_shop_heart.h"
#include "shop_Fixture.h"

namespace pv::test {
namespace {

// The heart dialog in the shop: one heart (never the last) becomes 4000 coins.
class HeartDialogShopTest : public ::testing::Test, public ShopFixture {
protected:
  void open(int hearts, int mode, int coins = 100) {
    prefs().set_text("nametogo", "ninja");
    prefs().set_int("gametype", mode);
    set_data(std::to_string(hearts) + "," + std::to_string(coins));
    ASSERT_TRUE(t.engine().open_screen_now("shop"));
    ASSERT_TRUE(press("g_shop0/i_heart"));
    t.frames(1);  // the dialog starts when first shown
  }
  c_game_shop_heart& dialog() { return *t.find("g_convert_heart")->get<c_game_shop_heart>(); }
  c_game_shop& panel(int n) { return *t.find("g_shop" + std::to_string(n))->get<c_game_shop>(); }
  std::string count() { return shown_text(t, "g_convert_heart/t_heartcount"); }
  std::string info() { return shown_text(t, "g_convert_heart/t_info"); }
  bool accept() { return press("g_convert_heart/b_accept"); }
};

TEST_F(HeartDialogShopTest, TheLastHeartStaysForTheGame) {
  open(1, 0);
  // 1 - 1 = 0: the count shows the hearts to spare, one less than the file.
  EXPECT_EQ(count(), "0");
  ASSERT_TRUE(accept());
  EXPECT_EQ(info(), "Charge Heart First");
  EXPECT_EQ(adverts_shown(), 1) << "a refused exchange offers the advert";
  EXPECT_EQ(panel(0).in_coin, 100);
  EXPECT_TRUE(shown(t, "g_convert_heart"));
}

TEST_F(HeartDialogShopTest, NoHeartsShowZero) {
  // One less would be -1 and -2, so the display stops at zero.
  for (int hearts : {0, -1}) {
    open(hearts, 0);
    EXPECT_EQ(count(), "0") << hearts;
  }
}

struct ExchangeCase {
  int mode;
  int per_panel;
};

TEST_F(HeartDialogShopTest, OneHeartBecomes4000CoinsSharedByMode) {
  // Mode 1 splits the 4000 into 2000 for each panel, while in modes 0 and 2 both panels gain the
  // full 4000. The file gains the same in all three: 1000 + 4000 = 5000.
  for (auto c : {ExchangeCase{0, 4000}, ExchangeCase{1, 2000}, ExchangeCase{2, 4000}}) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    open(3, c.mode, 1000);
    // A panel's starting coins can depend on the mode, so the gain is measured against them.
    int before = panel(0).in_coin;
    EXPECT_EQ(count(), "2");
    ASSERT_TRUE(accept());
    EXPECT_EQ(data(), "2,5000");
    for (int n : {0, 1}) {
      EXPECT_EQ(panel(n).in_coin, before + c.per_panel);
      EXPECT_EQ(shown_text(t, "g_shop" + std::to_string(n) + "/t_coin"), std::to_string(before + c.per_panel));
    }
  }
}

TEST_F(HeartDialogShopTest, TheCountStepsDownFlashesAndThenTheDialogCloses) {
  open(3, 0);
  ASSERT_TRUE(accept());
  SceneObject* fx = t.find("g_convert_heart/t_heartcount_fx");
  EXPECT_EQ(fx->widget->color.a, 0) << "no flash before the step";
  t.frames(9);
  EXPECT_EQ(count(), "2");
  t.frames(1);
  EXPECT_EQ(count(), "1") << "one step every 10 frames";
  EXPECT_EQ(fx->display_text(), "1");
  EXPECT_GT(fx->widget->color.a, 0.9f);
  EXPECT_EQ(fx->widget->color.r, dialog().c_hfx.r) << "the flash keeps its designed colour";
  // The flash starts on the 10th frame, which is also its first fading frame; 18 more leave a
  // trace, the 19th reaches zero, and the dialog closes on the one after, the 30th since the
  // press.
  t.frames(18);
  EXPECT_GT(fx->widget->color.a, 0);
  t.frames(1);
  EXPECT_EQ(fx->widget->color.a, 0) << "a flash fades in 20 frames";
  EXPECT_TRUE(shown(t, "g_convert_heart"));
  t.frames(1);
  EXPECT_FALSE(shown(t, "g_convert_heart"));
  EXPECT_FALSE(dialog().bo_accept);
}

TEST_F(HeartDialogShopTest, QuickAcceptsNeverSpendTheHeartKeptForTheGame) {
  open(3, 2, 0);
  ASSERT_TRUE(accept());
  ASSERT_TRUE(accept());
  // 3 - 2 = 1 heart and 2 * 4000 = 8000 coins, both saved although the display has not moved yet.
  EXPECT_EQ(data(), "1,8000");
  ASSERT_TRUE(accept());
  EXPECT_EQ(data(), "1,8000") << "both hearts to spare are spent, however fast the taps";
  EXPECT_EQ(info(), "Charge Heart First");
  t.frames(60);
  EXPECT_EQ(count(), "5") << "the display ends on the hearts to spare";
  // The refused tap brought an advert: 1 + 5 = 6 saved, of which 5 are to spare.
  EXPECT_EQ(data(), "6,8000");
}

TEST_F(HeartDialogShopTest, AWatchedAdvertAddsFiveHearts) {
  open(2, 0);
  ASSERT_TRUE(press("g_convert_heart/b_heartcharge"));
  EXPECT_EQ(data(), "2,100");
  t.frames(1);
  EXPECT_EQ(data(), "7,100") << "saved as soon as the advert reports";
  // With the frame above that makes 50, five steps of 10 from 1 up to 6.
  t.frames(49);
  EXPECT_EQ(count(), "6");
}

TEST_F(HeartDialogShopTest, ASkippedOrFailedAdvertGrantsNothing) {
  for (const char* result : {"skipped", "failed"}) {
    open(2, 0);
    t.cmd({{"cmd", "ad_next"}, {"result", result}});
    ASSERT_TRUE(press("g_convert_heart/b_heartcharge"));
    // Longer than the 50 frames five hearts would need, so a wrongly granted reward would show in
    // the count.
    t.frames(60);
    EXPECT_EQ(data(), "2,100") << result;
    EXPECT_EQ(count(), "1") << result;
  }
}

TEST_F(HeartDialogShopTest, AnAdvertClientThatIsNotReadyShowsNothing) {
  open(2, 0);
  t.cmd({{"cmd", "ads_ready"}, {"value", false}});
  ASSERT_TRUE(press("g_convert_heart/b_heartcharge"));
  EXPECT_EQ(adverts_shown(), 0);
}

TEST_F(HeartDialogShopTest, CancelHidesTheDialog) {
  open(3, 0);
  ASSERT_TRUE(press("g_convert_heart/b_cancel"));
  EXPECT_FALSE(shown(t, "g_convert_heart"));
  EXPECT_EQ(data(), "3,100");
}

TEST_F(HeartDialogShopTest, ADialogCancelledBeforeItClosedItselfStaysOpenWhenShownAgain) {
  open(3, 0);
  ASSERT_TRUE(accept());
  ASSERT_TRUE(press("g_convert_heart/b_cancel"));
  ASSERT_TRUE(press("g_shop0/i_heart"));
  // Left alone, the dialog closes on the 30th frame after an accept; cancelling has to drop that
  // pending close, or the dialog shown again would vanish here.
  t.frames(60);
  EXPECT_TRUE(shown(t, "g_convert_heart"));
  EXPECT_EQ(count(), "1") << "the count still steps down";
}

TEST_F(HeartDialogShopTest, TheDialogFacesThePlayerWhoOpenedIt) {
  // With no coins player 2's purchase cannot be paid, and the buy button opens the dialog turned
  // to that side.
  open(3, 2, 0);
  ASSERT_TRUE(press("g_convert_heart/b_cancel"));
  ASSERT_TRUE(press("g_shop1/g_sell/i_sell_s_2"));
  ASSERT_TRUE(press("g_shop1/b_buy"));
  ASSERT_TRUE(shown(t, "g_convert_heart"));
  EXPECT_EQ(t.find("g_convert_heart")->rotation, (Vec3{0, 0, 180})) << "player 2 reads it from their side";
  ASSERT_TRUE(press("g_convert_heart/b_cancel"));
  ASSERT_TRUE(press("g_shop0/i_heart"));
  EXPECT_EQ(t.find("g_convert_heart")->rotation, (Vec3{0, 0, 0}));
}

TEST_F(HeartDialogShopTest, TextsInBothLanguages) {
  open(3, 0);
  EXPECT_EQ(info(), "Convert Heart to Coin. It's 4000 per unit. If 2Players Mode, they are applied half.");
  EXPECT_EQ(shown_text(t, "g_convert_heart/b_accept"), "Accept") << "English labels are the design's";
  prefs().set_text("lang", "Korean");
  // The new language applies when the screen is opened again, not to the one already shown.
  open(3, 0);
  EXPECT_EQ(info(), "하트1개를 코인4000개로 변환할수 있습니다. 2인모드일 경우 반으로 나눕니다.");
  EXPECT_EQ(shown_text(t, "g_convert_heart/b_heartcharge"), "하트충전");
  EXPECT_EQ(shown_text(t, "g_convert_heart/b_cancel"), "취소");
  EXPECT_EQ(shown_text(t, "g_convert_heart/b_accept"), "적용");
  open(1, 0);
  ASSERT_TRUE(accept());
  EXPECT_EQ(info(), "하트가 모자랍니다");
}

TEST_F(HeartDialogShopTest, TheExchangedCoinsAreSavedWhenTheGameStarts) {
  // Mode 1 halves 1001 to 500 each, which drops the odd coin; 500 + 2000 = 2500 a panel, and the
  // two together are saved as 5000.
  open(3, 1, 1001);
  ASSERT_TRUE(accept());
  ASSERT_TRUE(press("g_shop0/b_ready"));
  ASSERT_TRUE(press("g_shop1/b_ready"));
  EXPECT_EQ(data(), "2,5000") << "both halves of 1001 (500 each) and 2000 each";
}

}  // namespace
}  // namespace pv::test
