/*
 * Plays out the result screen after a game: what a win pays, how the coin count runs, which stage
 * is unlocked and which screen follows. Most tests write a stage with stage(), open the screen for
 * a mode and winner, press player 1's next button and compare the saved "hearts,coins" pair, which
 * starts at "3,100". MissionReward::coins is also called directly for its rounding and limits.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "result_Fixture.h"
#include "shell/result/MissionReward.h"
#include "shell/result/c_result.h"

namespace pv::test {
namespace {

// Any value below -1 makes stage() leave the turn key unwritten; -1 itself is written.
constexpr int kNoTurnKey = -100;

class ResultRewardTest : public ::testing::Test, public ResultFixture {
protected:
  c_result& panel(int n) { return *t.find("g_result" + std::to_string(n))->get<c_result>(); }
};

struct RewardCase {
  const char* name;
  const char* game;
  float coin;
  int measure;
  int turn;
  int heart;
  int coins_paid;
  int hearts_paid;
};

// The tank game's rows fit coin * (5000 - 150 * turns), held at zero: 2 * (5000 - 1500) = 7000, 33
// turns leave 50, and 34 would give -100 and so pay 0. The others multiply coin by measure: 1.5 *
// 7 = 10.5, paid as 10. Hearts need fewer turns than the limit, so 20 turns against a limit of 20
// pay none.
TEST_F(ResultRewardTest, AWonMissionPaysItsCoinsAndHeartsOnNext) {
  const RewardCase cases[] = {
      {"Dedi Duvuzev stage 12 won in 10 turns", "dediduvuzev", 2, 10, 30, 0, 7000, 0},
      {"Zeza Duduvo stage 4 won with score 7", "zezaduduvo", 1.5f, 7, kNoTurnKey, 0, 10, 0},
      {"Dedi Duvuzev after 33 turns", "dediduvuzev", 1, 33, -1, 0, 50, 0},
      {"Dedi Duvuzev after 34 turns pays nothing, takes nothing", "dediduvuzev", 1, 34, -1, 0, 0, 0},
      {"Dedi Duvuzev after 60 turns", "dediduvuzev", 3, 60, -1, 0, 0, 0},
      {"Zeza Duduvo stage 19 pays the heart it announces", "zezaduduvo", 2, 30, kNoTurnKey, 1, 60, 1},
      {"Zeza Duduvo stage 20", "zezaduduvo", 1, 45, kNoTurnKey, 1, 45, 1},
      {"Dedi Duvuzev stage 35 within its limit", "dediduvuzev", 1, 12, 20, 2, 3200, 2},
      {"a turn limit reached is not met", "dediduvuzev", 3, 20, 20, 1, 6000, 0},
      {"Zeriv Ivavavur's measure is four times the score", "jewel", 1, 492, kNoTurnKey, 0, 492, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    stage(c.game, c.coin, c.heart, c.turn);
    ASSERT_TRUE(open(c.game, 0, 0, c.measure));
    // No frame has run yet, so the full reward is known before the count starts; pressing next
    // then has to show the whole amount at once.
    EXPECT_EQ(panel(0).in_coin, c.coins_paid);
    EXPECT_EQ(gain(0, "t_heart"), std::to_string(c.hearts_paid));
    ASSERT_TRUE(press("g_result0/b_next"));
    EXPECT_EQ(gain(0, "t_coin"), std::to_string(c.coins_paid));
    EXPECT_EQ(data(), std::to_string(3 + c.hearts_paid) + "," + std::to_string(100 + c.coins_paid));
    t.frames(1);
    EXPECT_EQ(screen(), "mission_ready");
  }
}

// Only 647 coins fit below the int limit of 2147483647 while the reward is 7000, and the hearts
// are already full, so both sums would overflow if simply added.
TEST_F(ResultRewardTest, ARewardOnABalanceNearTheLimitHoldsAtTheLimit) {
  stage("dediduvuzev", 2, 1, 30);
  ASSERT_TRUE(open("dediduvuzev", 0, 0, 10, "eng", "2147483647,2147483000"));
  ASSERT_TRUE(press("g_result0/b_next"));
  EXPECT_EQ(data(), "2147483647,2147483647");
}

TEST_F(ResultRewardTest, CoinRewardTruncatesTowardZero) {
  EXPECT_EQ(MissionReward::coins("zezaduduvo", 1.5f, 7), 10);
  EXPECT_EQ(MissionReward::coins("sachunsung", 1.5f, 3), 4);
  EXPECT_EQ(MissionReward::coins("dediduvuzev", 2, 10), 7000);
  EXPECT_EQ(MissionReward::coins("dediduvuzev", 1, 40), 0);
  EXPECT_EQ(MissionReward::coins("jewel", 1, -8), 0);
  // 2 * 2000000000 is 4000000000, more than an int holds; a wrapped result could come out
  // negative.
  EXPECT_GT(MissionReward::coins("jewel", 2, 2000000000), 0) << "an absurd score saturates instead of wrapping";
}

// At ten coins a frame, 7000 would take 700 frames, so reaching it one frame after the touch
// proves the count was cut short. The second half uses 15, no multiple of ten, to show that the
// last step is shortened to 5.
TEST_F(ResultRewardTest, TheCoinCountRunsUpByTenAndATouchEndsIt) {
  stage("dediduvuzev", 2, 0, 30);
  ASSERT_TRUE(open("dediduvuzev", 0, 0, 10));
  t.frames(1);
  EXPECT_EQ(gain(0, "t_coin"), "10");
  t.frames(3);
  EXPECT_EQ(gain(0, "t_coin"), "40");
  t.cmd({{"cmd", "touch"}, {"id", 1}, {"phase", "began"}, {"x", 300}, {"y", 900}});
  t.frames(1);
  EXPECT_EQ(gain(0, "t_coin"), "7000");
  EXPECT_EQ(data(), "3,100") << "shown, not yet paid";
  // Lifts the finger before the next screen opens, so that its count starts with no touch held
  // down.
  t.cmd({{"cmd", "touch"}, {"id", 1}, {"phase", "ended"}, {"x", 300}, {"y", 900}});
  t.frames(1);

  stage("sachunsung", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("sachunsung", 0, 0, 15));
  t.frames(1);
  EXPECT_EQ(gain(0, "t_coin"), "10");
  t.frames(1);
  EXPECT_EQ(gain(0, "t_coin"), "15") << "the count stops on the reward";
  t.frames(3);
  EXPECT_FALSE(panel(0).bo_coinplus);
}

TEST_F(ResultRewardTest, AClickEndsTheCountOffThePhone) {
  t.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  stage("jewel", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("jewel", 0, 0, 4000));
  t.frames(2);
  t.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", 10}, {"y", 10}});
  t.frames(1);
  EXPECT_EQ(gain(0, "t_coin"), "4000");
}

TEST_F(ResultRewardTest, NextPaysOnce) {
  stage("jewel", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("jewel", 1, 0, 400));
  ASSERT_TRUE(press("g_result0/b_next"));
  // The result of the second press is left unchecked because only the balance matters: 100 + 400
  // is paid once, and a second payment would give 900.
  press("g_result0/b_next");
  EXPECT_EQ(data(), "3,500");
}

TEST_F(ResultRewardTest, ThrowingAndDuckGamesShowNoHeartsAndReturnToTheMenu) {
  for (const char* game : {"ninja", "duck"}) {
    SCOPED_TRACE(game);
    stage(game, 1, 0, kNoTurnKey);
    ASSERT_TRUE(open(game, 0, 0, 345));
    EXPECT_EQ(title(0), "RESULT");
    EXPECT_EQ(t.find("g_result0/g_gain/t_heart")->scale, (Vec3{0, 0, 0}));
    EXPECT_EQ(t.find("g_result0/g_gain/text_heart")->scale, (Vec3{0, 0, 0}));
    EXPECT_EQ(t.find("g_result0/g_gain")->find("i_heart")->lossy_scale(), (Vec3{0, 0, 0})) << "nor its icon";
    ASSERT_TRUE(press("g_result0/b_next"));
    EXPECT_EQ(data(), "3,445");
    t.frames(1);
    EXPECT_EQ(screen(), "main");
  }
  ASSERT_TRUE(open("duck", 1, 0, 1, "Korean"));
  EXPECT_EQ(title(0), "결과");
}

struct LossCase {
  const char* name;
  int mode;
  int winner;
};

TEST_F(ResultRewardTest, ALostMissionPaysAndUnlocksNothing) {
  for (auto c : {LossCase{"single", 0, 1}, LossCase{"a failed co-op mission", 1, 4}}) {
    SCOPED_TRACE(c.name);
    // The stage offers a heart and coins, and its index equals the unlocked value of 3, so a win
    // here would pay and raise the unlock to 4. Unchanged values therefore come from the loss
    // alone.
    stage("zezaduduvo", 2, 1, kNoTurnKey, 3);
    prefs().set_int("zezaduduvo_single_unlock", 3);
    ASSERT_TRUE(open("zezaduduvo", c.mode, c.winner, 30));
    EXPECT_EQ(title(0), "LOSE..");
    EXPECT_EQ(gain(0, "t_heart"), "0") << "a loss shows no heart";
    EXPECT_EQ(t.find("p_star_loop"), nullptr);
    EXPECT_EQ(t.find("p_focus_loop"), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"wav/fail"});
    ASSERT_TRUE(press("g_result0/b_next"));
    EXPECT_EQ(data(), "3,100");
    EXPECT_EQ(prefs().get_int("zezaduduvo_single_unlock"), 3);
    t.frames(1);
    EXPECT_EQ(screen(), "main");
  }
}

// Winner 1 is player 2 here, so panel 0 shows the loss and panel 1 the win.
TEST_F(ResultRewardTest, VersusGamesShowNoGainsAndPayNothing) {
  stage("jewel", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("jewel", 2, 1, 800));
  EXPECT_EQ(title(0), "LOSE..");
  EXPECT_EQ(title(1), "WIN !!!");
  for (int n : {0, 1}) EXPECT_EQ(t.find("g_result" + std::to_string(n) + "/g_gain")->scale, (Vec3{0, 0, 0})) << n;
  EXPECT_EQ(t.find("g_result1/b_next"), nullptr) << "player 2's panel has no next button";
  EXPECT_EQ(sounds(), (std::vector<std::string>{"wav/wow", "wav/wow"}));
  ASSERT_TRUE(press("g_result0/b_next"));
  EXPECT_EQ(data(), "3,100");
  t.frames(1);
  EXPECT_EQ(screen(), "main");
}

TEST_F(ResultRewardTest, MissionModesShowOnlyPlayerOnesPanel) {
  stage("sachunsung", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("sachunsung", 1, 0, 100));
  EXPECT_EQ(t.find("g_result1")->scale, (Vec3{0, 0, 0}));
  EXPECT_EQ(t.find("g_result0")->scale, (Vec3{1, 1, 1}));
  EXPECT_EQ(sounds(), std::vector<std::string>{"wav/wow"});
}

struct UnlockCase {
  const char* game;
  int unlock;
  int stage_index;
  int after;
};

// Both numbers count from zero: index 4 is stage 5, and winning it with unlock at 4 raises it to
// 5. Replaying a lower stage changes nothing, and the last index (19 for zezaduduvo, 35 for
// dediduvuzev and sachunsung) is never passed.
TEST_F(ResultRewardTest, WinningTheHighestUnlockedStageUnlocksTheNext) {
  const UnlockCase cases[] = {
      {"jewel", 4, 4, 5},          // stage 5 won with 4 unlocked
      {"jewel", 5, 2, 5},          // stage 3 again
      {"zezaduduvo", 18, 18, 19},  // stage 19 opens stage 20
      {"zezaduduvo", 19, 19, 19},  // stage 20 is the last
      {"dediduvuzev", 34, 34, 35},
      {"dediduvuzev", 35, 35, 35},  // stage 36 is the last
      {"sachunsung", 35, 35, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.unlock) + "/" + std::to_string(c.stage_index));
    stage(c.game, 1, 0, kNoTurnKey, c.stage_index);
    prefs().set_int(std::string(c.game) + "_single_unlock", c.unlock);
    ASSERT_TRUE(open(c.game, 0, 0, 10));
    EXPECT_EQ(prefs().get_int(std::string(c.game) + "_single_unlock"), c.after);
  }
}

TEST_F(ResultRewardTest, AWonRankingAttemptGoesOnToTheRanking) {
  prefs().set_int("tryrank", 1);
  stage("duck", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("duck", 0, 0, 900));
  // No button is pressed: a won attempt leaves by itself within one frame.
  t.frames(1);
  EXPECT_EQ(screen(), "ranking");

  stage("jewel", 1, 0, kNoTurnKey);
  ASSERT_TRUE(open("jewel", 0, 1, 900));
  t.frames(1);
  EXPECT_EQ(screen(), "result") << "a lost attempt stays";
}

}  // namespace
}  // namespace pv::test
