// Dedi Duvuzev's cameras: dragging, following the missile, the return that starts the next
// turn, the shake and the zoom.
#include "dediduvuzev_screen.h"

namespace pv::test {
namespace {

void mouse(DuelScreen& s, bool down, float x, float y) {
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", down}, {"x", x}, {"y", y}});
}

TEST(DuelCamera, ADragOnItsHalfPansTheViewButNotWhileAButtonIsHeld) {
  DuelScreen s({});
  s.app.cmd({{"cmd", "platform"}, {"name", "desktop"}});
  s.begin();
  Vec3 start = s.cam(0).object().position;
  mouse(s, true, 300, 500);  // player 1's half: below the middle
  s.app.frames(1);
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", 340}, {"y", 520}});
  s.app.frames(1);
  // Player 1's camera moves against the finger: the field follows it.
  EXPECT_EQ(s.cam(0).object().position, (Vec3{start.x, start.y - 20, start.z - 40}));
  EXPECT_EQ(s.cam(1).object().position.z, 900);  // the other half is not touched
  mouse(s, false, 340, 520);
  s.app.frames(1);
  s.cam(0).bo_button = true;
  Vec3 held = s.cam(0).object().position;
  mouse(s, true, 300, 500);
  s.app.frames(1);
  mouse(s, true, 380, 560);
  s.app.frames(1);
  EXPECT_EQ(s.cam(0).object().position, held);
}

TEST(DuelCamera, PlayerTwosDragFollowsTheFingerFromTheOtherSide) {
  DuelScreen s({});
  s.app.cmd({{"cmd", "platform"}, {"name", "phone"}});
  s.begin();
  Vec3 start = s.cam(1).object().position;
  s.app.cmd({{"cmd", "touch"}, {"id", 3}, {"phase", "began"}, {"x", 300}, {"y", 900}});
  s.app.frames(1);
  s.app.cmd({{"cmd", "touch"}, {"id", 3}, {"phase", "moved"}, {"x", 330}, {"y", 910}});
  s.app.frames(1);
  EXPECT_EQ(s.cam(1).object().position, (Vec3{start.x, start.y + 10, start.z + 30}));
  // A second finger on the half stops the pan.
  s.app.cmd({{"cmd", "touch"}, {"id", 4}, {"phase", "began"}, {"x", 100}, {"y", 1000}});
  s.app.frames(1);
  s.app.cmd({{"cmd", "touch"}, {"id", 3}, {"phase", "moved"}, {"x", 400}, {"y", 1100}});
  s.app.frames(1);
  EXPECT_EQ(s.cam(1).object().position, (Vec3{start.x, start.y + 10, start.z + 30}));
}

TEST(DuelCamera, BothCamerasFollowTheMissileAndStartTheNextTurnAHundredFramesAfterIt) {
  DuelScreen s({});
  s.begin();
  s.shoot(40);
  SceneObject* m = s.g(0).g_mis_current;
  s.app.frames(5);
  for (int p = 0; p < 2; ++p) {  // where the missile was before this frame's physics step
    EXPECT_NEAR(s.cam(p).object().position.z, m->world_position().z, 20) << p;
    EXPECT_NEAR(s.cam(p).object().position.y, m->world_position().y, 20) << p;
    EXPECT_EQ(s.cam(p).object().position.x, 1100) << p;
  }
  m->get<c_missile>()->f_destroy();
  EXPECT_EQ(s.turn(), 1);
  EXPECT_FALSE(s.g(1).bo_turn);  // not before the cameras are back
  s.app.frames(1);
  EXPECT_FALSE(s.cam(0).bo_mis_cam);
  EXPECT_EQ(s.cam(0).in_return_cam, 99);  // the frame that saw it gone counts
  s.app.frames(98);
  EXPECT_FALSE(s.g(1).bo_turn);
  s.app.frames(1);
  EXPECT_TRUE(s.g(1).bo_turn);
  EXPECT_EQ(s.g(0).in_turn, 2);
  EXPECT_EQ(s.g(1).in_turn, 2);
  EXPECT_EQ(s.cam(0).object().position.z, s.tank(0)->world_position().z);
  EXPECT_EQ(s.cam(1).object().position.z, s.tank(1)->world_position().z);
}

TEST(DuelCamera, TheComputersCameraNeverFollowsButStillReturnsAndStartsItsTurn) {
  DuelScreen s({.gametype = 0});
  s.begin();
  s.shoot(40);
  SceneObject* m = s.g(0).g_mis_current;
  s.app.frames(10);
  EXPECT_EQ(s.cam(1).object().position.z, 900);
  EXPECT_NE(s.cam(0).object().position.z, -900);
  m->get<c_missile>()->f_destroy();
  s.app.frames(100);
  EXPECT_TRUE(s.g(1).bo_turn);
  EXPECT_EQ(s.g(1).t_info->widget->text, "A.I Turn");
}

TEST(DuelCamera, ATankDestroyedByTheLastMissileGetsNoReturnAndNoNewTurn) {
  DuelScreen s({.gametype = 0, .turn_limit = 1});
  s.begin();
  s.shoot(40);
  s.g(1).f_damage(100);
  s.app.frames(100);  // the computer's tank explodes while the missile flies
  ASSERT_EQ(s.tank(1), nullptr);
  SceneObject* m = s.g(0).g_mis_current;  // a registered field: reads as removed once freed
  if (!m->removed()) m->get<c_missile>()->f_destroy();
  s.app.frames(101);
  // Once a tank is out, no turn starts: the used-up turn limit cannot turn the win into a loss.
  EXPECT_EQ(s.g(0).in_turn, 1);
  EXPECT_FALSE(s.g(0).bo_turn);
  s.app.frames(200);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

TEST(DuelCamera, AShakeReturnsToWhereItStartedEvenWhenAnotherBeginsMeanwhile) {
  DuelScreen s({});
  s.begin();
  c_cam_dediduvuzev& c = s.cam(0);
  Vec3 rest = c.object().position;
  c.f_shake(6, 50);
  s.app.frames(10);
  EXPECT_NE(c.object().position, rest);
  c.f_shake(6, 50);  // the second starts from a shaken place
  EXPECT_EQ(c.v_campos, rest);
  s.app.frames(49);
  EXPECT_TRUE(c.bo_camshake);
  s.app.frames(1);
  EXPECT_FALSE(c.bo_camshake);
  EXPECT_EQ(c.object().position, rest);
  EXPECT_EQ(c.in_camshake_n, 80);
}

TEST(DuelCamera, TheZoomSliderMovesTheCameraAlongItsDepthAndStopsADrag) {
  DuelScreen s({});
  s.begin();
  s.cam(0).bo_pan = true;
  EXPECT_TRUE(s.app.cmd({{"cmd", "slider"}, {"object", "g_0/s_zoom"}, {"value", 1.0}})["ok"]);
  EXPECT_FLOAT_EQ(s.cam(0).object().position.x, 700);
  EXPECT_FALSE(s.cam(0).bo_pan);
  s.app.cmd({{"cmd", "slider"}, {"object", "g_1/s_zoom"}, {"value", 0.25}});
  EXPECT_FLOAT_EQ(s.cam(1).object().position.x, 1300);
}

}  // namespace
}  // namespace pv::test
