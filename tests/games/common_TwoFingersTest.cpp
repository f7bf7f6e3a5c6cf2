// Several people on one screen: each finger belongs to the player (or the control) where it
// went down, and another player's begin, move or lift never changes that player's state.
#include <gtest/gtest.h>

#include "dediduvuzev_screen.h"
#include "duck_screen.h"
#include "jewel_screen.h"
#include "ninja_screen.h"
#include "platform/engine/Canvas.h"
#include "zezaduduvo_screen.h"

namespace pv::test {
namespace {

void touch(TestApp& app, int id, const char* phase, float x, float y) {
  ASSERT_EQ(app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", phase}, {"x", x}, {"y", y}})["ok"], true);
}

// Where a widget is drawn, in screen pixels.
Vec3 on_screen(SceneObject& widget) { return Canvas(720, 1280).to_screen(Canvas::drawn_matrix(widget).apply(Vec3{})); }

// The two-player modes: the co-operative mission and the match.
const int kTwoPlayerModes[] = {1, 2};

TEST(TwoFingers, TheDucksChargesAreEachPlayersOwn) {
  for (int mode : kTwoPlayerModes) {
    SCOPED_TRACE("gametype " + std::to_string(mode));
    DuckScreen s({.gametype = mode});
    s.hover(0);
    s.hover(1, mode == 2 ? 700 : 300);
    touch(s.app, 1, "began", 300, 200);
    touch(s.app, 2, "began", 300, 1000);
    s.app.frames(5);
    ASSERT_EQ(s.g(0).phase, "touchbegan");
    ASSERT_EQ(s.g(1).phase, "touchbegan");
    // Player 2's finger slides onto player 1's half and lifts there: only player 2's charge ends.
    touch(s.app, 2, "moved", 300, 300);
    s.app.frames(1);
    touch(s.app, 2, "ended", 300, 300);
    s.app.frames(1);
    EXPECT_EQ(s.g(0).phase, "touchbegan");
    EXPECT_GT(s.g(0).jump_power, 0);
    EXPECT_EQ(s.g(1).phase, "") << "lifted over the other half: dropped";
    touch(s.app, 1, "ended", 300, 200);
    s.app.frames(1);
    EXPECT_EQ(s.g(0).phase, "touchend");
  }
}

TEST(TwoFingers, TheThrowingGamesDragsAreEachPlayersOwn) {
  for (int mode : kTwoPlayerModes) {
    SCOPED_TRACE("gametype " + std::to_string(mode));
    NinjaScreen s(mode);
    s.quiet();
    s.app.frames(1);
    touch(s.app, 1, "began", 360, 200);
    touch(s.app, 2, "began", 360, 1000);
    s.app.frames(1);
    ASSERT_TRUE(s.g(0).bo_pan);
    ASSERT_TRUE(s.g(1).bo_pan);
    touch(s.app, 2, "moved", 360, 300);
    s.app.frames(1);
    touch(s.app, 2, "ended", 360, 300);
    s.app.frames(1);
    EXPECT_TRUE(s.g(0).bo_pan) << "player 2's lift on player 1's half is player 2's throw";
    EXPECT_EQ(s.g(0).v2_pan_ori, (Vec3{360, 200, 0}));
    EXPECT_FALSE(s.g(1).bo_pan);
    // Player 1's finger lifted over the other half still throws for player 1.
    touch(s.app, 1, "ended", 400, 900);
    s.app.frames(1);
    EXPECT_FALSE(s.g(0).bo_pan);
  }
}

TEST(TwoFingers, TheArtilleryCamerasPanOnlyWithTheirOwnFingersAndHeldButtonsCountEach) {
  DuelScreen s({});
  s.begin();
  Vec3 start = s.cam(0).object().position;
  touch(s.app, 1, "began", 300, 300);
  touch(s.app, 2, "began", 300, 900);
  s.app.frames(1);
  // Player 2's finger wanders into player 1's half while player 1 drags.
  touch(s.app, 2, "moved", 300, 500);
  touch(s.app, 1, "moved", 330, 310);
  s.app.frames(1);
  EXPECT_EQ(s.cam(0).object().position, (Vec3{start.x, start.y - 10, start.z - 30}));
  touch(s.app, 2, "ended", 300, 500);
  touch(s.app, 1, "ended", 330, 310);
  s.app.frames(1);
  // Two buttons held at once: lifting one leaves the other holding the view.
  s.hold("i_right");
  s.hold("i_ru");
  s.release("i_right");
  EXPECT_TRUE(s.cam(0).bo_button);
  s.release("i_ru");
  EXPECT_FALSE(s.cam(0).bo_button);
}

TEST(TwoFingers, FourTanksDriveWithFourFingersAndARolledThumbKeepsItsOtherButton) {
  ZezaScreen s({.gametype = 3});
  auto button = [&](int p, const char* name) { return on_screen(*s.g(p).object().find(name)); };
  const char* pads[] = {"b_up", "b_down", "b_right", "b_left"};
  for (int p = 0; p < 4; ++p) {
    Vec3 at = button(p, pads[p]);
    touch(s.app, p, "began", at.x, at.y);
  }
  s.app.frames(1);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(s.g(p).in_move, p + 1) << "player " << p + 1;
  // Player 1 rolls onto a second button with another finger, then lifts the first.
  Vec3 right = button(0, "b_right");
  touch(s.app, 9, "began", right.x, right.y);
  s.app.frames(1);
  EXPECT_EQ(s.g(0).in_move, 3);
  Vec3 up = button(0, "b_up");
  touch(s.app, 0, "ended", up.x, up.y);
  s.app.frames(1);
  EXPECT_EQ(s.g(0).in_move, 3) << "right is still held";
  // Player 3 lifts: nobody else stops.
  Vec3 three = button(2, "b_right");
  touch(s.app, 2, "ended", three.x, three.y);
  s.app.frames(1);
  EXPECT_EQ(s.g(2).in_move, 0);
  EXPECT_EQ(s.g(1).in_move, 2);
  EXPECT_EQ(s.g(3).in_move, 4);
  EXPECT_EQ(s.g(0).in_move, 3);
}

TEST(TwoFingers, TheJewelSwipesAreEachPlayersOwn) {
  for (int mode : kTwoPlayerModes) {
    SCOPED_TRACE("gametype " + std::to_string(mode));
    JewelScreen s({.gametype = mode});
    s.skip_show();
    for (int n = 0; n < 300 && s.g(0).phase != "play"; ++n) s.app.frames(1);
    nlohmann::json mine = s.project(s.at(3, 4, 0).object().name);
    float x1 = mine["x"], y1 = mine["y"];
    // Player 2 plays board 0 from the other side in the co-operative mission, board 1 in the match.
    nlohmann::json theirs = s.project(s.at(1, 1, mode == 2 ? 1 : 0).object().name);
    float x2 = theirs["x"], y2 = theirs["y"];
    if (mode == 1) {
      x2 = 720 - x2;
      y2 = 1280 - y2;
    }
    touch(s.app, 1, "began", x1, y1);
    touch(s.app, 2, "began", x2, y2);
    s.app.frames(1);
    ASSERT_TRUE(s.g(0).bo_touchok);
    ASSERT_TRUE(s.g(1).bo_touchok);
    touch(s.app, 2, "ended", x2, y2 + 3);
    s.app.frames(1);
    EXPECT_TRUE(s.g(0).bo_touchok) << "player 2's lift ends only player 2's swipe";
    EXPECT_FALSE(s.g(1).bo_touchok);
  }
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

// Both players of a match go down in the same frame: the higher score wins, player 1 on equal
// scores, whichever controller reaches the result first.
template <class Screen>
void both_down_at_once(Screen& s, int score0, int score1) {
  for (int p = 0; p < 2; ++p) {
    s.g(p).score = p == 0 ? score0 : score1;
    s.g(p).in_shield = 0;
    s.g(p).fl_energy = 0;
    s.g(p).i_energy->scale.x = 0.01f;
  }
  for (int f = 0; f < 400 && s.app.engine().screen().name() != "result"; ++f) s.app.frames(1);
}

TEST(TwoFingers, ADoubleKnockOutInOneFrameGoesToTheHigherScoreAndOnATieToPlayerOne) {
  struct Case {
    int score0, score1, winner;
  } cases[] = {{5, 10, 1}, {10, 5, 0}, {7, 7, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.score0) + ":" + std::to_string(c.score1));
    {
      DuckScreen s({.gametype = 2});
      s.hover(0);
      s.hover(1, 700);
      both_down_at_once(s, c.score0, c.score1);
      EXPECT_EQ(s.prefs().get_int("winner"), c.winner) << "duck";
    }
    {
      NinjaScreen s(2);
      s.quiet();
      both_down_at_once(s, c.score0, c.score1);
      EXPECT_EQ(s.prefs().get_int("winner"), c.winner) << "ninja";
    }
  }
}

}  // namespace
}  // namespace pv::test
