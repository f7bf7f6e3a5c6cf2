// The match: start-up by mode, waiting for the tanks, the camera, spawning, kills against the
// mission goals, the end tests and the result keys.
#include <filesystem>

#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

TEST(ZezaStart, TwoPlayersFaceEachOtherAndPlayerOnePaysTheHeart) {
  ZezaScreen s({.gametype = 2});
  // One heart is paid for the whole match; the second tank costs nothing.
  EXPECT_EQ(s.hearts(), 2);
  EXPECT_TRUE(s.cam().bo_start);
  EXPECT_TRUE(s.app.find("g_12")->active);
  EXPECT_FALSE(s.app.find("g_34")->active);
  EXPECT_EQ(s.tank(0).name, "tank0");
  EXPECT_NEAR(s.tank(0).position.z, -800, 1);
  EXPECT_NEAR(s.tank(1).position.z, 800, 1);
  // A half turn makes player 2 look towards -z, where player 1 stands.
  EXPECT_EQ(s.tank(1).rotation.y, 180);
  EXPECT_EQ(s.g(1).t_player->widget->text, "2Player");
  EXPECT_FALSE(s.app.find("t_death")->active);
  EXPECT_FALSE(s.app.find("s_zoom")->active);
  // The score text is hidden by a zero scale, unlike the two objects above, which are switched
  // off.
  EXPECT_EQ(s.app.find("t_score")->scale, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.cam().in_ladybug_spawn_interval, 100);
  EXPECT_EQ(s.g(0).energy(), 10);
  // Each tank wears its marker's colour, and so do its buttons.
  Color blue = s.g(0).g_mark->find("plate")->material->color;
  EXPECT_EQ(s.tank(0).find("hull")->material->color, blue);
  EXPECT_EQ(s.app.find("g_12/g_0/b_fire")->widget->color, blue);
  EXPECT_NE(s.tank(1).find("hull")->material->color, blue);
}

TEST(ZezaStart, ModeZeroPlaysOneTankAndTheHiddenSecondControllerBuildsNone) {
  // Each character of item0 names one pickup, so "25" fills two item slots with item2 and item5
  // and leaves the third with its blank picture.
  ZezaScreen s({.gametype = 0, .item0 = "25", .tank_goal = 4});
  EXPECT_EQ(s.cam().in_tank_n, 1);
  EXPECT_FALSE(s.app.find("g_12/g_1")->active_in_hierarchy());
  EXPECT_EQ(s.app.find("tank1"), nullptr);
  // A single marker shows that the hidden controller did not even begin its set-up.
  EXPECT_EQ(s.count("mark"), 1);
  EXPECT_EQ(s.hearts(), 2);
  EXPECT_TRUE(s.app.find("s_zoom")->active);
  EXPECT_EQ(s.app.find("t_death")->widget->text, "0 / 4");
  EXPECT_EQ(s.g(0).t_player->widget->text, "Destroy 4 Tanks.");
  EXPECT_EQ(s.g(0).i_buy_ss[0]->widget->picture, "item/zezaduduvo/item2");
  EXPECT_EQ(s.g(0).i_buy_ss[1]->widget->picture, "item/zezaduduvo/item5");
  EXPECT_EQ(s.g(0).i_buy_ss[2]->widget->picture, "rect");
  // The camera follows player 1's tank from above and behind, once it has settled.
  s.app.frames(20);
  Vec3 t = s.tank(0).position, c = s.app.find("Main Camera")->position;
  EXPECT_NEAR(c.x, t.x, 0.01);
  EXPECT_NEAR(c.y, t.y + 2200, 0.01);
  EXPECT_NEAR(c.z, t.z - 800, 0.01);
}

TEST(ZezaStart, AControllerForAPlayerTheModeLacksBuildsNoTank) {
  ZezaScreen s({.gametype = 0});
  // Shown by hand, player 2's controller starts but still makes nothing.
  s.app.find("g_12/g_1")->set_active(true);
  s.app.frames(2);
  // The controller did start, so the missing tank comes from the mode's player count and not from
  // the object being hidden.
  EXPECT_TRUE(s.app.find("g_12/g_1")->get<c_game_zezaduduvo>()->started);
  EXPECT_EQ(s.app.find("tank1"), nullptr);
  EXPECT_EQ(s.hearts(), 2);
}

// Markers show the teams: tanks 0 and 3 wear mark0, tanks 1 and 2 wear mark1, so partners start on
// the same side in z. Item slots stay empty although item0 is set, and four tanks still cost one
// heart.
TEST(ZezaStart, TheTeamGameWearsTwoMarkersAndHasNoItemBars) {
  ZezaScreen s({.gametype = 3, .item0 = "77"});
  EXPECT_TRUE(s.app.find("g_34")->active);
  EXPECT_EQ(s.cam().in_tank_n, 4);
  const Vec3 starts[4] = {{-800, 0, -800}, {800, 0, 800}, {-800, 0, 800}, {800, 0, -800}};
  const char* marks[4] = {"mark0", "mark1", "mark1", "mark0"};
  for (int p = 0; p < 4; ++p) {
    EXPECT_NEAR(s.tank(p).position.x, starts[p].x, 1) << p;
    EXPECT_NEAR(s.tank(p).position.z, starts[p].z, 1) << p;
    EXPECT_EQ(s.g(p).g_mark->name, marks[p]) << p;
    EXPECT_TRUE(s.g(p).i_buy_ss.empty()) << p;
  }
  EXPECT_EQ(s.tank(3).find("hull")->material->color, s.tank(0).find("hull")->material->color);
  EXPECT_EQ(s.hearts(), 2);
}

TEST(ZezaCamera, TheFieldOfViewFollowsTheFarthestPair) {
  ZezaScreen s({.gametype = 2});
  s.clear_arena();
  s.place(s.tank(0), -600, -800);
  // 1200 apart in x and 1600 in z make a straight distance of 2000.
  s.place(s.tank(1), 600, 800);  // 2000 apart: 80 degrees
  s.app.frames(1);
  EXPECT_NEAR(s.app.find("Main Camera")->camera->fov, 80, 0.5);
  EXPECT_NEAR(s.app.find("Main Camera")->position.z, -1170, 1);
}

TEST(ZezaCamera, TheZoomBarSetsTheFieldOfViewInModeZero) {
  ZezaScreen s({.gametype = 0});
  // Read before the slider moves, because the bar adds to this base value: a quarter of its range
  // adds 20 degrees.
  float fov = s.cam().fl_camfov;
  EXPECT_EQ(s.cmd({{"cmd", "slider"}, {"object", "s_zoom"}, {"value", 0.25}})["ok"], true);
  EXPECT_FLOAT_EQ(s.app.find("Main Camera")->camera->fov, fov + 20);
}

TEST(ZezaSpawn, FindposSkipsIndexTwentyFourAndTheBarrierAndGivesNothingWhenFull) {
  ZezaScreen s({.gametype = 2});
  c_cam_zezaduduvo& m = s.cam();
  SceneObject* filler = s.engine().create("filler");
  // Fills the whole grid and then frees four cells, of which only (7, 8) may be chosen: two use
  // index 24 and (5, 5) belongs to the barrier. The grid is one row of cells, found by ix * size +
  // iz.
  m.g_cubes.assign(arena::size * arena::size, filler);
  for (auto [ix, iz] : {std::pair{24, 5}, {3, 24}, {5, 5}, {7, 8}}) m.g_cubes[ix * arena::size + iz] = nullptr;
  m.v_barri.assign(9, Vec3{});
  // These vectors hold grid indices in x and z, not world positions.
  m.v_barri[0] = {5, 0, 5};
  for (int k = 0; k < 20; ++k) {
    std::optional<Vec3> at = m.f_findpos();
    ASSERT_TRUE(at);
    // Index (7, 8) is (7 - 12) * 100 and (8 - 12) * 100. The search is repeated because one lucky
    // pick would prove little.
    EXPECT_EQ(*at, (Vec3{-500, 5, -400}));
  }
  m.g_cubes[7 * arena::size + 8] = filler;
  EXPECT_FALSE(m.f_findpos());
  m.in_ladybug_max = 5;
  // The maximum leaves room for five, so the empty list comes from the lack of a free cell alone.
  m.f_makeai("ladybug");
  EXPECT_TRUE(m.l_ladybugs.empty());
}

TEST(ZezaSpawn, WithBothMaximaAtZeroNoUnitEverComes) {
  ZezaScreen s({.gametype = 0});
  // Long enough for six ladybug intervals of 100 frames.
  s.app.frames(600);
  EXPECT_TRUE(s.cam().l_ladybugs.empty());
  EXPECT_TRUE(s.cam().l_aitanks.empty());
}

TEST(ZezaSpawn, AFullListSpawnsNothingAndTheClockStartsAgain) {
  ZezaScreen s({.gametype = 0, .ladybug_max = 1});
  c_cam_zezaduduvo& m = s.cam();
  m.f_makeai("ladybug");
  ASSERT_EQ(m.l_ladybugs.size(), 1u);
  EXPECT_EQ(m.l_ladybugs[0]->tag, "my_1");
  // Runs exactly the frames left until the clock reaches 100. It must return to 0 even though the
  // list is full and no unit is made.
  s.app.frames(100 - m.in_ladybug_n);
  EXPECT_EQ(m.in_ladybug_n, 0);
  EXPECT_EQ(m.l_ladybugs.size(), 1u);
}

TEST(ZezaKills, EachLadybugCountsAndTheLastOfTheGoalEndsTheMissionWon) {
  ZezaScreen s({.gametype = 0, .ladybug_max = 1, .ladybug_goal = 2});
  c_cam_zezaduduvo& m = s.cam();
  EXPECT_EQ(s.app.find("t_death")->widget->text, "0 / 2");
  // Spawns one ladybug, lets it set up, takes its energy and stops one frame before its explosion
  // of 300 frames ends. The unit still exists then, so the returned pointer can be used until the
  // next frame.
  auto kill = [&] {
    m.in_ladybug_max = 1;
    m.f_makeai("ladybug");
    m.in_ladybug_max = 0;  // no more from the clock
    SceneObject* bug = m.l_ladybugs.at(0);
    s.app.frames(1);
    bug->get<c_game_zezaduduvo>()->f_energy(-10);
    s.app.frames(299);
    return bug;
  };
  // Copies the name now, because the next frame removes the object it belongs to.
  std::string first = kill()->name;
  EXPECT_EQ(m.score, 25);  // a ladybug's defaults
  // Points come with the kill itself, but the kill counts towards the goal only when the explosion
  // is over.
  EXPECT_EQ(m.in_ladybug_death_n, 0);
  s.app.frames(1);
  EXPECT_EQ(m.in_ladybug_death_n, 1);
  EXPECT_TRUE(m.l_ladybugs.empty());
  EXPECT_EQ(s.app.find(first), nullptr);
  EXPECT_EQ(s.app.find("t_death")->widget->text, "1 / 2");
  kill();
  s.app.frames(1);  // the second explosion ends: the match ends with it
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  // Two ladybugs at 25 points each.
  EXPECT_EQ(s.prefs().get_int("zezaduduvo_single_turn_last"), 50);
  EXPECT_EQ(s.cmd({{"cmd", "screen"}})["screen"], "result");
}

TEST(ZezaEnd, BothTanksOutInOneFrameOfModeTwoLeaveWinnerZero) {
  ZezaScreen s({.gametype = 2});
  s.g(0).bo_gameover = true;
  s.g(1).bo_gameover = true;
  s.app.frames(1);
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  // The winner is stored in the frame that ends the match; the screen is checked one frame later.
  s.app.frames(1);
  EXPECT_EQ(s.cmd({{"cmd", "screen"}})["screen"], "result");
}

TEST(ZezaEnd, TheLastTankOfTheFreeForAllWins) {
  ZezaScreen s({.gametype = 4});
  // Only player 2 is left in, and the winner is that number as counted from 0.
  for (int p : {0, 1, 3}) s.g(p).bo_gameover = true;
  s.app.frames(1);
  EXPECT_EQ(s.prefs().get_int("winner"), 2);
}

TEST(ZezaEnd, PlayerOnesTankOutFailsTheMission) {
  ZezaScreen s({.gametype = 0, .tryrank = 1});
  s.cam().f_score(7);
  s.app.frames(60);
  // The last field counts frames, so 61 of them read as 1 second and 1 frame.
  EXPECT_EQ(s.app.find("t_playtime")->widget->text, "00:01:01");  // 61 frames since the match started
  s.g(0).bo_gameover = true;
  s.app.frames(1);
  // 4 is no player's number, as those run from 0 to 3; here it marks a failed mission.
  EXPECT_EQ(s.prefs().get_int("winner"), 4);
  EXPECT_EQ(s.prefs().get_int("zezaduduvo_single_turn_last"), 7);
  EXPECT_GT(s.prefs().get_int("playtime"), 100);
}

TEST(ZezaEnd, TheKeyAEndsTheMatchOnlyWithTheDevelopmentKeys) {
  for (bool dev : {false, true}) {
    ZezaScreen s({.gametype = 2, .dev_keys = dev});
    s.cmd({{"cmd", "key"}, {"key", "a"}});
    s.app.frames(2);
    // Without the development keys the same key press leaves the match running.
    EXPECT_EQ(s.cmd({{"cmd", "screen"}})["screen"], dev ? "result" : "zezaduduvo_game") << dev;
  }
}

TEST(ZezaScore, TheVersusModesKeepNoScoreAndAFlashFollowsBigPoints) {
  ZezaScreen versus({.gametype = 4});
  // Mode 4 ignores the points, so the score stays at 0.
  versus.cam().f_score(50);
  EXPECT_EQ(versus.cam().score, 0);
  ZezaScreen mission({.gametype = 1});
  SceneObject* fx = mission.app.find("t_score_fx");
  // 10 points add to the score without a flash, and 11 set it off. Both calls count in the total
  // of 21.
  mission.cam().f_score(10);
  EXPECT_EQ(fx->widget->color.a, 0);
  mission.cam().f_score(11);
  EXPECT_EQ(mission.app.find("t_score")->widget->text, "21");
  EXPECT_EQ(fx->widget->color, (Color{0.3f, 1, 0.5f, 1}));
  mission.app.frames(5);
  // The flash fades from 1 to 0.8 in five frames, 0.04 a frame.
  EXPECT_NEAR(fx->widget->color.a, 0.8, 1e-4);
}

TEST(ZezaShake, AShakeRunsItsFramesThenRests) {
  ZezaScreen s({.gametype = 2});
  // The second argument is the length in frames: still shaking after two, at rest after three,
  // with the counter back at 80.
  s.cam().f_shake(4, 3);
  s.app.frames(2);
  EXPECT_TRUE(s.cam().bo_camshake);
  s.app.frames(1);
  EXPECT_FALSE(s.cam().bo_camshake);
  EXPECT_EQ(s.cam().in_camshake_n, 80);
}

TEST(ZezaTemplates, MissingTankFloorAndUnitTemplatesLogOnceAndTheMatchStarts) {
  // Declared before the screen, so the folder is deleted after the screen that reads from it is
  // gone.
  TempFolder dir;
  namespace fs = std::filesystem;
  fs::copy(PARVELLO_ASSETS_DIR, dir.path() + "/assets", fs::copy_options::recursive);
  // Removes the templates from a private copy, so the real assets stay untouched for other tests.
  for (const char* gone : {"tank", "background", "ladybug"}) fs::remove_all(dir.path() + "/assets/prefab/zezaduduvo/" + gone);
  ZezaScreen s({.gametype = 0, .assets = dir.path() + "/assets"});
  ASSERT_TRUE(s.cam().bo_start);
  EXPECT_EQ(s.tank(0).tag, "my_0");
  EXPECT_NE(s.app.find("pan"), nullptr);
  s.cam().in_ladybug_max = 3;
  // All three units must be made without their template, while the log below may mention the loss
  // just once.
  for (int k = 0; k < 3; ++k) s.cam().f_makeai("ladybug");
  EXPECT_EQ(s.cam().l_ladybugs.size(), 3u);
  s.app.frames(1);
  int tank_lines = 0, floor_lines = 0, bug_lines = 0;
  nlohmann::json log = s.cmd({{"cmd", "log"}});
  for (const auto& l : log["lines"]) {
    std::string line = l;
    tank_lines += line.find("tank template") != std::string::npos;
    floor_lines += line.find("floor template") != std::string::npos;
    bug_lines += line.find("ladybug") != std::string::npos;
  }
  EXPECT_EQ(tank_lines, 1);
  EXPECT_EQ(floor_lines, 1);
  EXPECT_EQ(bug_lines, 1);
}

}  // namespace
}  // namespace pv::test
