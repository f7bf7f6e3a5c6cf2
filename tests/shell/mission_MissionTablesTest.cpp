/*
 * Holds the expected stage tables of the mission screen and compares them with what c_game_single
 * writes and shows. For each stage and language, pick() sets the lang preference and calls f_info;
 * the texts are then read from the screen and the numbers from preferences named after the game,
 * such as "dediduvuzev_single_turn". Two games are checked row by row and two by ranges of stages.
 * The last tests cover stages beyond a table, games with no stages, another screen and an unknown
 * name. Stages are numbered from 1 here, whereas the stored stage key is one lower.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "ready_ScreenAssets.h"
#include "shell/mission/c_game_single.h"

namespace pv::test {
namespace {

// Every stage as the players see it: the keys it writes and its texts in both languages.
struct DediRow {
  // turn is -1 where the mission text sets no limit and otherwise the number in that text, such as
  // 30 for "(in 30Turns)". bullet is a code that the text explains: -1 is normal, 0 big, 6 laser.
  // A bullet of -1 is therefore a real choice and does not mean "none".
  int stage, turn, bullet;
  // A factor and not a sum: 2 goes with "Coin(X2)" in stage 10. It is a float because the
  // reward_coin key is one, and zezaduduvo has stages that pay 1.5.
  float coin;
  int hearts;
  const char *mission, *mission_kor, *reward, *reward_kor;
};

struct ZezaRow {
  // A stage has one goal and the other is -1: stage 1 asks for 2 ladybugs with tank -1, stage 5
  // for 4 tanks with ladybug -1. The _max numbers have keys of their own and can be lower than the
  // goal, as in stage 8 with 20 tanks and a tank_max of 10.
  int stage, ladybug, ladybug_max, tank, tank_max, bullet, gunspeed;
  float power, bullet_speed, tankspeed, coin;
  // Above 0 in stages 19 and 20 alone, whose reward texts name a heart.
  int hearts;
  const char *mission, *mission_kor, *reward, *reward_kor;
};

// Four blocks of nine, each running through the bullets in the order -1, 0, 3, 4, 5, 7, 1, 2, 6,
// with turn limits of none, 30, 25 and 20. Stage 14, for example, has index 13: block 1, place 4,
// which gives 30 turns and bullet 5. The coin factor is 1, 2 and 3 in the first three blocks and
// varies by row in the last. Hearts are paid from stage 28 on, one each up to 34 and two in 35 and
// 36.
const DediRow kDedi[] = {
      {1, -1, -1, 1, 0, "Beat in the tank using Normal bullet.", "일반탄환을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {2, -1, 0, 1, 0, "Beat in the tank using Big bullet.", "큰탄환을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {3, -1, 3, 1, 0, "Beat in the tank using PowerUp 20% bullet.", "파워20%더 많은 탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {4, -1, 4, 1, 0, "Beat in the tank using PowerUp 40% bullet.", "파워40%더 많은 탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {5, -1, 5, 1, 0, "Beat in the tank using PowerUp 60% bullet.", "파워60%더 많은 탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {6, -1, 7, 1, 0, "Beat in the tank using PowerUp 200% bullet.", "파워2배 더 많은 탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {7, -1, 1, 1, 0, "Beat in the tank using three-footed bullet.", "3개분리탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {8, -1, 2, 1, 0, "Beat in the tank using five-footed bullet.", "5개분리탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {9, -1, 6, 1, 0, "Beat in the tank using Laser bullet.", "레이저탄을 사용하는 탱크를 제압하라.", "Coin payment according to the number of TURNs.", "성공 턴수에 따라 Coin 지급."},
      {10, 30, -1, 2, 0, "Beat in the tank using Normal bullet.(in 30Turns)", "일반탄환을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {11, 30, 0, 2, 0, "Beat in the tank using Big bullet.(in 30Turns)", "큰탄환을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {12, 30, 3, 2, 0, "Beat in the tank using PowerUp 20% bullet.(in 30Turns)", "파워20%더 많은 탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {13, 30, 4, 2, 0, "Beat in the tank using PowerUp 40% bullet.(in 30Turns)", "파워40%더 많은 탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {14, 30, 5, 2, 0, "Beat in the tank using PowerUp 60% bullet.(in 30Turns)", "파워60%더 많은 탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {15, 30, 7, 2, 0, "Beat in the tank using PowerUp 200% bullet.(in 30Turns)", "파워2배 더 많은 탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {16, 30, 1, 2, 0, "Beat in the tank using three-footed bullet.(in 30Turns)", "3개분리탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {17, 30, 2, 2, 0, "Beat in the tank using five-footed bullet.(in 30Turns)", "5개분리탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {18, 30, 6, 2, 0, "Beat in the tank using Laser bullet.(in 30Turns)", "레이저탄을 사용하는 탱크를 제압하라.(30턴안에)", "Coin(X2) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X2) 지급."},
      {19, 25, -1, 3, 0, "Beat in the tank using Normal bullet.(in 25Turns)", "일반탄환을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {20, 25, 0, 3, 0, "Beat in the tank using Big bullet.(in 25Turns)", "큰탄환을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {21, 25, 3, 3, 0, "Beat in the tank using PowerUp 20% bullet.(in 25Turns)", "파워20%더 많은 탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {22, 25, 4, 3, 0, "Beat in the tank using PowerUp 40% bullet.(in 25Turns)", "파워40%더 많은 탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {23, 25, 5, 3, 0, "Beat in the tank using PowerUp 60% bullet.(in 25Turns)", "파워60%더 많은 탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {24, 25, 7, 3, 0, "Beat in the tank using PowerUp 200% bullet.(in 25Turns)", "파워2배 더 많은 탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {25, 25, 1, 3, 0, "Beat in the tank using three-footed bullet.(in 25Turns)", "3개분리탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {26, 25, 2, 3, 0, "Beat in the tank using five-footed bullet.(in 25Turns)", "5개분리탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {27, 25, 6, 3, 0, "Beat in the tank using Laser bullet.(in 25Turns)", "레이저탄을 사용하는 탱크를 제압하라.(25턴안에)", "Coin(X3) payment according to the number of TURNs.", "성공 턴수에 따라 Coin(X3) 지급."},
      {28, 20, -1, 3, 1, "Beat in the tank using Normal bullet.(in 20Turns)", "일반탄환을 사용하는 탱크를 제압하라.(20턴안에)", "Coin & Heart payment", "Coin & Heart 지급."},
      {29, 20, 0, 3, 1, "Beat in the tank using Big bullet.(in 20Turns)", "큰탄환을 사용하는 탱크를 제압하라.(20턴안에)", "Coin & Heart payment", "Coin & Heart 지급."},
      {30, 20, 3, 1, 1, "Beat in the tank using PowerUp 20% bullet.(in 20Turns)", "파워20%더 많은 탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin & Heart payment", "Coin & Heart 지급."},
      {31, 20, 4, 1, 1, "Beat in the tank using PowerUp 40% bullet.(in 20Turns)", "파워40%더 많은 탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin & Heart payment", "Coin & Heart 지급."},
      {32, 20, 5, 2, 1, "Beat in the tank using PowerUp 60% bullet.(in 20Turns)", "파워60%더 많은 탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin(X2) & Heart payment", "Coin(X2) & Heart 지급."},
      {33, 20, 7, 2, 1, "Beat in the tank using PowerUp 200% bullet.(in 20Turns)", "파워2배 더 많은 탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin(X2) & Heart payment", "Coin(X2) & Heart 지급."},
      {34, 20, 1, 3, 1, "Beat in the tank using three-footed bullet.(in 20Turns)", "3개분리탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin(X3) & Heart payment", "Coin(X3) & Heart 지급."},
      {35, 20, 2, 1, 2, "Beat in the tank using five-footed bullet.(in 20Turns)", "5개분리탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin & Heart(X2) payment", "Coin & Heart(X2) 지급."},
      {36, 20, 6, 2, 2, "Beat in the tank using Laser bullet.(in 20Turns)", "레이저탄을 사용하는 탱크를 제압하라.(20턴안에)", "Coin(X2) & Heart(X2) payment", "Coin(X2) & Heart(X2) 지급."},
};
// Stages 1 to 4 are ladybug stages, 5 to 20 tank stages. The bullet codes differ from those in
// kDedi: here 1 is the paralysis bullet, 2 the block bullet and 7 the laser, while there 7 is the
// 200% bullet and 6 the laser. Where a reward has a factor, the English text puts it after "Coin";
// the Korean one puts it at the end up to stage 18.
const ZezaRow kZeza[] = {
      {1, 2, 1, -1, 0, 0, 50, 0.5, 40000, 3, 1, 0, "Catch 2 Ladybugs.", "무당벌레 2마리를 잡아라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {2, 4, 1, -1, 0, 0, 50, 0.5, 40000, 3, 1, 0, "Catch 4 Ladybugs.", "무당벌레 4마리를 잡아라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {3, 6, 3, -1, 0, 0, 30, 0.5, 40000, 4, 1, 0, "Catch 6 Ladybugs.", "무당벌레 6마리를 잡아라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {4, 10, 5, -1, 0, 0, 20, 0.5, 40000, 4, 1.5, 0, "Catch 10 Ladybugs.", "무당벌레 10마리를 잡아라.", "Coin(X1.5) payment according to score", "점수와 같은 Coin 지급.(X1.5)"},
      {5, -1, 1, 4, 4, 0, 50, 0.5, 40000, 3, 1, 0, "Destroy 4 Tanks.", "탱크 4대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {6, -1, 1, 8, 4, 0, 50, 0.5, 40000, 3, 1, 0, "Destroy 8 Tanks.", "탱크 8대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {7, -1, 1, 10, 5, 0, 30, 2, 50000, 4, 1.5, 0, "Destroy 10 Tanks.", "탱크 10대를 파괴하라.", "Coin(X1.5) payment according to score", "점수와 같은 Coin 지급.(X1.5)"},
      {8, -1, 1, 20, 10, 0, 10, 4, 70000, 4, 2, 0, "Destroy 20 Tanks.", "탱크 20대를 파괴하라.", "Coin(X2) payment according to score", "점수와 같은 Coin 지급.(X2)"},
      {9, -1, 1, 4, 2, 2, 50, 0.5, 40000, 3, 1, 0, "Destroy 4 Tanks.(Block Bullet)", "블럭탄을 상용하는 탱크 4대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {10, -1, 1, 4, 4, 2, 50, 0.5, 40000, 3, 1, 0, "Destroy 4 Tanks.(Block Bullet)", "블럭탄을 상용하는 탱크 4대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {11, -1, 1, 4, 2, 1, 50, 0.5, 40000, 3, 1, 0, "Destroy 4 Tanks.(Paralysis Bullet)", "마비탄을 상용하는 탱크 4대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {12, -1, 1, 4, 4, 1, 50, 0.5, 40000, 3, 1, 0, "Destroy 4 Tanks.(Paralysis Bullet)", "마비탄을 상용하는 탱크 4대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {13, -1, 1, 12, 6, 2, 10, 4, 70000, 5, 2, 0, "Destroy 12 Tanks.(Block Bullet)", "블럭탄을 상용하는 탱크 12대를 파괴하라.", "Coin(X2) payment according to score", "점수와 같은 Coin 지급.(X2)"},
      {14, -1, 1, 12, 6, 1, 10, 4, 70000, 5, 2, 0, "Destroy 12 Tanks.(Paralysis Bullet)", "마비탄을 상용하는 탱크 12대를 파괴하라.", "Coin(X2) payment according to score", "점수와 같은 Coin 지급.(X2)"},
      {15, -1, 1, 1, 1, 7, 50, 0.5, 40000, 3, 1, 0, "Destroy Laser Tanks.", "레이저탄을 상용하는 탱크 1대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {16, -1, 1, 2, 2, 7, 50, 0.5, 40000, 3, 1, 0, "Destroy 2 Laser Tanks.", "레이저탄을 상용하는 탱크 2대를 파괴하라.", "Coin payment according to score", "점수와 같은 Coin 지급."},
      {17, -1, 1, 4, 4, 7, 30, 2, 50000, 5, 2, 0, "Destroy 4 Laser Tanks.", "레이저탄을 상용하는 탱크 4대를 파괴하라.", "Coin(X2) payment according to score", "점수와 같은 Coin 지급.(X2)"},
      {18, -1, 1, 8, 4, 7, 20, 4, 70000, 6, 2, 0, "Destroy 8 Laser Tanks.", "레이저탄을 상용하는 탱크 8대를 파괴하라.", "Coin(X2) payment according to score", "점수와 같은 Coin 지급.(X2)"},
      {19, -1, 1, 12, 6, 7, 10, 5, 80000, 7, 2, 1, "Destroy 12 Laser Tanks.", "레이저탄을 상용하는 탱크 12대를 파괴하라.", "Coin(X2) & Heart payment.", "Coin(X2) & Heart 지급"},
      {20, -1, 1, 30, 8, -1, 10, 8, 80000, 6, 1, 1, "Destroy 30 Enermy Tanks.", "적 탱크 30대를 파괴하라.", "Coin & Heart payment.", "Coin & Heart 지급."},
};

class MissionTablesTest : public ::testing::Test {
protected:
  // The mission screen of `game`, its popup opened on `stage` in `lang`.
  void pick(const std::string& game, int stage, const std::string& lang) {
    // Opening is skipped when the mission screen is already up for this game, so a run over a
    // table opens it once and then just changes the popup.
    if (t.engine().screen().name() != "mission_ready" || prefs().get_text("nametogo") != game) open_for(t, "mission_ready", game, lang);
    // Set on each pick and not left to open_for, which does not run when just the language
    // changes; the texts of f_info follow this key.
    prefs().set_text("lang", lang);
    // f_info is called directly because tests also pick numbers outside the tables, such as 0, -3
    // or 37, and because locked stages have to be described as well.
    t.find("Main Camera")->get<c_game_single>()->f_info(stage);
  }
  PreferenceStore& prefs() { return *t.engine().services().prefs; }
  // The mission and reward texts shown, and the mission text stored for the game.
  void expect_texts(const std::string& game, const std::string& mission, const std::string& reward, const std::string& where) {
    // The mission text is expected twice, on the screen and under the game's _single_mission key;
    // the reward text is checked on the screen alone.
    EXPECT_EQ(shown_text(t, "t_mission"), mission) << where;
    EXPECT_EQ(shown_text(t, "t_reward"), reward) << where;
    EXPECT_EQ(prefs().get_text(game + "_single_mission"), mission) << where;
  }

  ReadyAssets assets;
  TestApp t{assets.path()};
};

// 36 rows in two languages make 72 picks. EXPECT does not stop at the first failure, so where
// names the stage and language of each mismatch. The numbers are read again for the second
// language because they must not depend on it.
TEST_F(MissionTablesTest, EveryDediDuvuzevStage) {
  for (const DediRow& r : kDedi) {
    for (const char* lang : {"eng", "Korean"}) {
      bool kor = std::string(lang) == "Korean";
      std::string where = "stage " + std::to_string(r.stage) + " " + lang;
      pick("dediduvuzev", r.stage, lang);
      EXPECT_EQ(prefs().get_int("dediduvuzev_single_turn"), r.turn) << where;
      EXPECT_EQ(prefs().get_int("dediduvuzev_single_bullet"), r.bullet) << where;
      EXPECT_FLOAT_EQ(prefs().get_float("dediduvuzev_single_reward_coin"), r.coin) << where;
      EXPECT_EQ(prefs().get_int("dediduvuzev_single_reward_heart"), r.hearts) << where;
      EXPECT_EQ(prefs().get_int("dediduvuzev_single_stage"), r.stage - 1) << where;
      expect_texts("dediduvuzev", kor ? r.mission_kor : r.mission, kor ? r.reward_kor : r.reward, where);
    }
  }
}

// Each key is read with the getter of its kind: power, bullet_speed, tankspeed and reward_coin are
// floats, the others here ints. EXPECT_FLOAT_EQ tolerates a difference of a few units in the last
// place.
TEST_F(MissionTablesTest, EveryZezaDuduvoStage) {
  for (const ZezaRow& r : kZeza) {
    for (const char* lang : {"eng", "Korean"}) {
      bool kor = std::string(lang) == "Korean";
      std::string where = "stage " + std::to_string(r.stage) + " " + lang;
      pick("zezaduduvo", r.stage, lang);
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_ladybug"), r.ladybug) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_ladybug_max"), r.ladybug_max) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_tank"), r.tank) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_tank_max"), r.tank_max) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_bullet"), r.bullet) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_gunspeed"), r.gunspeed) << where;
      EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_power"), r.power) << where;
      EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_bullet_speed"), r.bullet_speed) << where;
      EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_tankspeed"), r.tankspeed) << where;
      EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_reward_coin"), r.coin) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_reward_heart"), r.hearts) << where;
      EXPECT_EQ(prefs().get_int("zezaduduvo_single_stage"), r.stage - 1) << where;
      expect_texts("zezaduduvo", kor ? r.mission_kor : r.mission, kor ? r.reward_kor : r.reward, where);
    }
  }
}

// A run of stages that share one mission text, first and last included.
struct Range {
  std::string game;
  int first, last;
  const char *mission, *mission_kor;
};

// Just the two ends of each range are picked, which is where a shifted limit would show: jewel 18
// still has the plain text and 19 the one about a blocked part. Eight ranges, two ends and two
// languages give 32 picks. For each game the ranges meet without a gap from 1 to 36.
TEST_F(MissionTablesTest, RuDideDazeAndZerivIvavavurTextsByRange) {
  const Range ranges[] = {
      {"sachunsung", 1, 9, "Eliminate all cards.", "모든카드를 없애라."},
      {"sachunsung", 10, 18, "Eliminate all cards. It becomes a little difficult.", "모든카드를 없애라.조금 어려워져요."},
      {"sachunsung", 19, 27, "Eliminate all cards. There are hidden Cards.", "모든카드를 없애라. 가려진 카드가 있어요."},
      {"sachunsung", 28, 36, "Eliminate all cards. There are things that interfere.", "모든카드를 없애라. 방해하는 것들이 등장합니다."},
      {"jewel", 1, 2,
       "Get rid of the gems and fill the gauges to your goal. It is easy enough to clear even if you do not do anything.",
       "보석을 없애서 게이지를 목표까지 채워라. 가만히 있어도 클리어 할 수 있을 정도."},
      {"jewel", 3, 18, "Get rid of the gems and fill the gauges to your goal.", "보석을 없애서 게이지를 목표까지 채워라."},
      {"jewel", 19, 31, "There is a part that is blocked.", "가려지는 부분이 생깁니다.."},
      {"jewel", 32, 36, "There are things that interfere.", "방해하는 것들이 등장합니다."},
  };
  for (const Range& r : ranges) {
    for (int stage : {r.first, r.last}) {
      for (const char* lang : {"eng", "Korean"}) {
        bool kor = std::string(lang) == "Korean";
        std::string where = r.game + " stage " + std::to_string(stage) + " " + lang;
        pick(r.game, stage, lang);
        expect_texts(r.game, kor ? r.mission_kor : r.mission, kor ? "점수와 같은 Coin 지급." : "Coin payment according to score", where);
        EXPECT_FLOAT_EQ(prefs().get_float(r.game + "_single_reward_coin"), 1) << where;
        EXPECT_EQ(prefs().get_int(r.game + "_single_reward_heart"), 0) << where;
        EXPECT_EQ(prefs().get_int(r.game + "_single_stage"), stage - 1) << where;
      }
    }
  }
}

TEST_F(MissionTablesTest, AStageOutsideItsGameTableKeepsTheDefaultsAndEmptyTexts) {
  struct Outside {
    std::string game;
    int stage;
  };
  // Both sides of the tables are tried: one past the last stage (37 or 21) and numbers below the
  // first (0 and -3). f_info must accept them and empty the texts rather than keep those of the
  // stage before.
  for (const Outside& o : {Outside{"dediduvuzev", 37}, Outside{"dediduvuzev", 0}, Outside{"zezaduduvo", 21},
                           Outside{"zezaduduvo", -3}, Outside{"sachunsung", 37}, Outside{"jewel", 0}}) {
    std::string where = o.game + " stage " + std::to_string(o.stage);
    // For dediduvuzev, stage 36 leaves a coin factor of 2 and two hearts, so the 1 and 0 expected
    // below must come from a reset. The zezaduduvo table ends at 20; its leftovers are tried
    // further down with stage 20.
    pick(o.game, 36, "eng");  // leaves a stage's own values behind
    pick(o.game, o.stage, "eng");
    expect_texts(o.game, "", "", where);
    EXPECT_FLOAT_EQ(prefs().get_float(o.game + "_single_reward_coin"), 1) << where;
    EXPECT_EQ(prefs().get_int(o.game + "_single_reward_heart"), 0) << where;
  }
  // Stage 28 stores a turn limit of 20, so the -1 read after stage 40 shows that the default was
  // written.
  pick("dediduvuzev", 28, "eng");
  pick("dediduvuzev", 40, "eng");
  EXPECT_EQ(prefs().get_int("dediduvuzev_single_turn"), -1);
  EXPECT_EQ(prefs().get_int("dediduvuzev_single_bullet"), -1);
  // Stage 20 differs from the defaults in every key read below: 30 tanks, tank_max 8, bullet -1,
  // gunspeed 10, power 8, bullet_speed 80000, tankspeed 6 and one heart. Each check can thus tell
  // a reset from a leftover.
  pick("zezaduduvo", 20, "eng");
  pick("zezaduduvo", 21, "eng");
  EXPECT_EQ(prefs().get_int("zezaduduvo_single_tank"), -1);
  EXPECT_EQ(prefs().get_int("zezaduduvo_single_tank_max"), 0);
  EXPECT_EQ(prefs().get_int("zezaduduvo_single_bullet"), 0);
  EXPECT_EQ(prefs().get_int("zezaduduvo_single_gunspeed"), 50);
  EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_power"), 0.5f);
  EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_bullet_speed"), 40000);
  EXPECT_FLOAT_EQ(prefs().get_float("zezaduduvo_single_tankspeed"), 3);
  EXPECT_EQ(prefs().get_int("zezaduduvo_single_reward_heart"), 0);
}

// ninja and duck have no stage texts, yet the reward and stage keys are written all the same: coin
// factor 1, no hearts, and stage 3 stored as 2.
TEST_F(MissionTablesTest, GamesWithoutStagesGetTheFlatRewardAndNoTexts) {
  for (const char* game : {"ninja", "duck"}) {
    pick(game, 3, "Korean");
    expect_texts(game, "", "", game);
    EXPECT_FLOAT_EQ(prefs().get_float(std::string(game) + "_single_reward_coin"), 1) << game;
    EXPECT_EQ(prefs().get_int(std::string(game) + "_single_reward_heart"), 0) << game;
    EXPECT_EQ(prefs().get_int(std::string(game) + "_single_stage"), 2) << game;
  }
}

// The ranking screen keeps a controller of its own: nothing on its screen changes, and the
// stage key follows that controller's in_sel, which the caller overwrites afterwards.
TEST_F(MissionTablesTest, OffTheMissionScreenOnlyTheKeysAreWritten) {
  assets.screen("ranking", {{{"name", "ranker"}, {"behaviours", {"c_game_single"}}},
                            {{"name", "t_mission"}, {"widget", {{"kind", "text"}, {"text", "ranking's own"}}}}});
  TestApp app{assets.path()};
  app.engine().services().prefs->set_text("lang", "Korean");
  ASSERT_TRUE(app.engine().open_screen_now("ranking"));
  auto* ranker = app.find("ranker")->get<c_game_single>();
  // The controller is handed a real text object, so that leaving it alone is a result and not the
  // effect of a missing target.
  ranker->t_mission = app.find("t_mission");
  PreferenceStore& p = *app.engine().services().prefs;
  p.set_int("tryrank", 1);
  // Stage 12 is the kDedi row with 30 turns and the 20% bullet. f_mission is called without
  // f_info, so in_sel is not set to 12 and the stage key becomes -1 - 1 = -2.
  ranker->f_mission(12, "dediduvuzev");
  EXPECT_EQ(p.get_text("dediduvuzev_single_mission"), "파워20%더 많은 탄을 사용하는 탱크를 제압하라.(30턴안에)");
  EXPECT_EQ(p.get_int("dediduvuzev_single_turn"), 30);
  EXPECT_EQ(p.get_int("dediduvuzev_single_stage"), -2) << "in_sel keeps its construction value -1";
  EXPECT_EQ(shown_text(app, "t_mission"), "ranking's own");
  EXPECT_EQ(p.get_int("tryrank"), 1) << "the controller's start does nothing off the mission screen";
}

TEST_F(MissionTablesTest, ANameThatIsNoGameWritesNothing) {
  open_for(t, "mission_ready", "chess", "eng");
  // Drops what opening the screen with this name may have logged, so that the message checked
  // below comes from f_mission.
  logged(t, "");
  t.find("Main Camera")->get<c_game_single>()->f_mission(1, "chess");
  EXPECT_TRUE(logged(t, "\"chess\" is no game"));
  // kind tells a key that does not exist from one that holds a default; reading a 0 or an empty
  // text could not.
  EXPECT_EQ(prefs().kind("chess_single_reward_coin"), PrefKind::none);
  EXPECT_EQ(prefs().kind("chess_single_mission"), PrefKind::none);
}

}  // namespace
}  // namespace pv::test
