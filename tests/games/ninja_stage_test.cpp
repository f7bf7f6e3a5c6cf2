/*
 * Drives the stage logic held by each player's camera: spawn pace, enemy and boss choice,
 * backgrounds, stage text and shake. Tests call f_start_stage directly to climb stages without
 * playing them, or set counters such as nn just short of an event and step frames until it
 * happens. quiet() is used where enemies spawned by the stage itself would disturb the count.
 * Modes 0 and 2 are both covered, since the second camera has a field of its own in mode 2 alone.
 */
#include <map>
#include <set>

#include "ninja_screen.h"
#include "platform/engine/Players.h"

namespace pv::test {
namespace {

TEST(NinjaStage, EachStageSpawnsFasterAndPushesHarder) {
  NinjaScreen s(2);
  struct Row {
    // The steps grow with the stage: going from stage k to k + 1 takes 4k off n_max and adds 600k
    // to speed. From 3 to 4 that is 88 - 12 = 76 and 16800 + 1800 = 18600.
    int stage, n_max;
    float speed;
  } rows[] = {{1, 100, 15000}, {2, 96, 15600}, {3, 88, 16800}, {4, 76, 18600},
              {5, 60, 21000},  {6, 40, 24000}, {7, 16, 27600}, {8, -12, 31800}};
  c_game_ninja_main& m = s.cam(0);
  for (const Row& r : rows) {
    EXPECT_EQ(m.stage, r.stage);
    EXPECT_EQ(m.n_max, r.n_max) << "stage " << r.stage;
    EXPECT_FLOAT_EQ(m.speed, r.speed) << "stage " << r.stage;
    m.f_start_stage();
  }
}

TEST(NinjaStage, AnEnemyComesEveryNMaxPlusOneFramesUntilTheBossArrives) {
  NinjaScreen s(0);
  s.g().in_shield = 100000;  // enemies that get through cost nothing
  c_game_ninja_main& m = s.cam(0);
  EXPECT_EQ(m.stage, 1);
  EXPECT_EQ(m.n, 0);
  // n counts frames and goes back to 0 when it passes n_max, which is 100 in stage 1.
  s.app.frames(101);
  EXPECT_EQ(m.n, 0) << "the 101st frame spawned";
  int frames = 101;
  // The limit of 4000 frames turns a boss that does not come into a failed check below instead of
  // an endless loop.
  while (!m.boss && frames < 4000) {
    s.app.frames(1);
    ++frames;
  }
  // 0.5 / 0.000166 is about 3012; the tolerance leaves room for rounding over that many small
  // steps.
  EXPECT_NEAR(frames, 3013, 3) << "0.5 / 0.000166 frames after the stage start";
  EXPECT_EQ(s.count("ninja1"), 1);
  int n = m.n;
  s.app.frames(200);
  EXPECT_EQ(m.n, n) << "no enemies while the boss is there";
}

TEST(NinjaStage, FromStageEightAnEnemySpawnsEveryFrame) {
  NinjaScreen s(0);
  c_game_ninja_main& m = s.cam(0);
  while (m.stage < 8) m.f_start_stage();
  s.app.frames(1);
  int draws = 0;
  for (int i = 0; i < 30; ++i) {
    s.app.frames(1);
    // n_max is -12 in stage 8, so the count is past its limit on each frame and n is back at 0
    // every time it is read.
    draws += m.n == 0;
  }
  EXPECT_EQ(draws, 30);
}

TEST(NinjaStage, HigherStagesDrawFromMoreTemplates) {
  NinjaScreen s(0);
  s.quiet();
  c_game_ninja_main& m = s.cam(0);
  auto kinds = [&] {
    std::set<std::string> seen;
    // Kinds are drawn at random, so it takes many draws before the checks below can count on
    // seeing a given one.
    for (int i = 0; i < 400; ++i) m.f_make_enermy(0);
    nlohmann::json found = s.app.cmd({{"cmd", "find"}, {"prefix", "enermy"}});
    for (const auto& name : found["names"]) seen.insert(name.get<std::string>());
    // The field is emptied and a frame stepped so that the enemies leave; otherwise the second
    // call of kinds() would also see those drawn in the first.
    for (auto* e : Players::controllers<c_enermy>(s.app.engine().screen())) e->f_destroy();
    s.app.frames(1);
    return seen;
  };
  std::set<std::string> first = kinds();
  EXPECT_TRUE(first.count("enermy7") && first.count("enermy0"));
  EXPECT_FALSE(first.count("enermy8")) << "stage 1 draws 0 to 7";
  EXPECT_TRUE(first.count("enermy_heart0") || first.count("enermy_heart1")) << "a 7 may become a letter";
  while (m.stage < 10) m.f_start_stage();
  std::set<std::string> tenth = kinds();
  EXPECT_TRUE(tenth.count("enermy15") && tenth.count("enermy16"));
}

TEST(NinjaStage, ADrawWithoutATemplateSpawnsNothing) {
  NinjaScreen s(0);
  s.quiet();
  c_game_ninja_main& m = s.cam(0);
  while (m.stage < 8) m.f_start_stage();  // draws 0 to 14; there is no enermy14
  int before = s.count("enermy");
  // The template is named directly, since waiting for a random draw of 14 would make the test
  // depend on luck.
  EXPECT_EQ(m.f_make_enermy("prefab/ninja/enermy/enermy14", {0, 10, 1200}, 14), nullptr);
  EXPECT_EQ(s.count("enermy"), before);
}

TEST(NinjaStage, StageElevenOnPicksItsBossAndBackgroundsFromTheFirstTen) {
  NinjaScreen s(0);
  c_game_ninja_main& m = s.cam(0);
  std::set<int> picks;
  for (int i = 0; i < 40; ++i) {
    // Forty calls climb from stage 1 to 41, so stages 11 to 41 give 31 picks. More than three
    // different ones show that the pick varies.
    m.f_start_stage();
    if (m.stage > 10) picks.insert(m.in_temp_stage);
  }
  EXPECT_GT(picks.size(), 3u);
  EXPECT_GE(*picks.begin(), 1);
  EXPECT_LE(*picks.rbegin(), 10);
}

TEST(NinjaStage, TheBackgroundsFadeOutThenInWithTheStagesPictures) {
  NinjaScreen s(0);
  c_game_ninja_main& m = s.cam(0);
  s.app.frames(1);
  EXPECT_EQ(m.backpahse, "fadein");
  s.app.frames(50);
  EXPECT_EQ(m.backpahse, "playing");
  // Half opacity is where the fade-in stops, so 0.5 and not 1 is the finished state.
  EXPECT_NEAR(m.g_back->material->color.a, 0.5f, 1e-4);
  m.f_start_stage();
  s.app.frames(50);
  // Fifty frames end the fade-out. The phase turns back to fadein, and g_backs already carries
  // stage 2's picture.
  EXPECT_EQ(m.backpahse, "fadein");
  EXPECT_EQ(m.g_backs->material->texture, "mesh/ninja/Materials/backimage2-1");
}

TEST(NinjaStage, TheStageTextShowsAndFades) {
  NinjaScreen s(0);
  SceneObject* t = s.app.find("g_0/t_player");
  EXPECT_EQ(t->display_text(), "1 STAGE");
  s.app.frames(1);
  EXPECT_NEAR(t->widget->color.a, 0.99f, 1e-4);
  // The text loses 0.01 of its alpha a frame. These 101 frames go one past the end, so the value
  // must stop at 0 and not go below.
  s.app.frames(100);
  EXPECT_FLOAT_EQ(t->widget->color.a, 0);
}

TEST(NinjaStage, InTheSingleMissionPlayerTwosCameraOnlyShows) {
  NinjaScreen s(0);
  s.app.frames(300);
  EXPECT_FALSE(s.cam(1).playing);
  EXPECT_EQ(s.cam(1).stage, 0);
  EXPECT_EQ(s.app.find("g_1/t_player")->display_text(), "");
  EXPECT_EQ(s.app.find("back1"), nullptr);
  EXPECT_TRUE(s.app.find("i_black")->active_in_hierarchy());
  EXPECT_EQ(s.data(), "2,0") << "one heart for the game, paid by player 1's camera";
}

TEST(NinjaStage, InTheMatchPlayerTwoHasAFieldOfItsOwn2000Along) {
  NinjaScreen s(2);
  EXPECT_FLOAT_EQ(s.app.find("Main Camera1")->position.x, 2000);
  EXPECT_FLOAT_EQ(s.app.find("g_fire1")->position.x, 2000);
  EXPECT_TRUE(s.cam(1).playing);
  s.quiet();
  for (int i = 0; i < 20; ++i) s.cam(1).f_make_enermy(2);
  auto enemies = Players::controllers<c_enermy>(s.app.engine().screen());
  ASSERT_FALSE(enemies.empty());
  // The field of player 2 is centred on x 2000, and the bound allows 200 of sideways spread. The
  // ASSERT above keeps this loop from passing on an empty list.
  for (auto* e : enemies) EXPECT_GT(e->object().position.x, 1800);
  // Two cameras play here, yet the count goes from 3 to 2: the match costs one heart, not one per
  // player.
  EXPECT_EQ(s.data(), "2,0");
}

TEST(NinjaStage, WithoutABossTemplateTheNextStageStarts) {
  NinjaScreen s(0);
  c_game_ninja_main& m = s.cam(0);
  // No boss template belongs to 42, and 0.5 is the value of nn at which the boss is due, so the
  // next frame looks for a boss and finds none.
  m.in_temp_stage = 42;
  m.nn = 0.5f;
  s.app.frames(1);
  EXPECT_EQ(m.stage, 2);
  EXPECT_FALSE(m.boss);
}

TEST(NinjaStage, TheCameraShakesAndComesBackToRest) {
  NinjaScreen s(0);
  c_game_ninja_main& m = s.cam(0);
  Vec3 rest = s.app.find("Main Camera0")->position;
  m.f_shake(2, 30);
  s.app.frames(5);
  EXPECT_TRUE(m.shake().bo_camshake);
  // 5 + 25 frames use up the 30 given to f_shake.
  s.app.frames(25);
  EXPECT_FALSE(m.shake().bo_camshake);
  EXPECT_EQ(s.app.find("Main Camera0")->position, rest);
}

}  // namespace
}  // namespace pv::test
