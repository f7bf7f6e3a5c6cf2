// The jewel screen: start-up, touches and swipes, the show, scoring and the end.
#include "jewel_screen.h"

namespace pv::test {
namespace {

// Stage 3 is seven columns by nine rows; this board holds no run.
const std::vector<std::string> kQuiet = {"0123012", "1230123", "2301230", "3012301", "0123012",
                                         "1230123", "2301230", "3012301", "0123012"};

// The quiet board but for row 3, which ends in 3 0 0: moving the 0 of (4, 4) up into (4, 3)
// makes it 0 0 0.
std::vector<std::string> one_swap_from_a_run() {
  // Row 3 of the quiet board reads 3 0 1 2 3 0 1, and row 4 has a 0 at x 4. With the last 1 made a
  // 0, the swap turns row 3 into 3 0 1 2 0 0 0, a run of exactly three. The 3 sent down to (4, 4)
  // meets one other 3 only, so it starts no second run.
  std::vector<std::string> rows = kQuiet;
  rows[3] = "3012300";
  rows[2][6] = '1';
  return rows;
}

TEST(JewelScreenStart, ReadsTheStageSpendsAHeartAndShowsTheBoard) {
  JewelScreen s({});
  c_game_jewel& g = s.g();
  EXPECT_EQ(s.hearts(), 2);  // the new game data file starts with 3
  EXPECT_EQ(g.phase, "showcard");
  EXPECT_EQ(g.kind_jewel, 4);
  EXPECT_EQ(g.in_x_num, 8);
  EXPECT_EQ(g.in_z_num, 9);
  // Seven columns by nine rows make 63 pieces, while in_x_num reads 8, one more than the columns,
  // so the two must not be mixed up.
  EXPECT_EQ(s.board().g_cards.size(), 63u);
  // Every cell has its anchor, a copy of the anchor template that never acts.
  SceneObject* anchor = s.app.find("dumm_0_6_8");
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->get<c_game_jewel_card>()->type, JewelPiece::anchor_type);
  EXPECT_EQ(g.f_anchor(6, 8), anchor);
  EXPECT_EQ(anchor->position, s.board().f_restpos(6, 8));
  EXPECT_EQ(g.g_score->scale, (Vec3{1, 0, 1}));
  EXPECT_FALSE(s.app.find("g_0/g_playtime")->active);
  EXPECT_EQ(s.app.find("g_0/t_exp2")->widget->text, "3 STAGE  ");
  EXPECT_EQ(s.at(0, 0).object().scale.x, 0.7f);  // the first jewel is growing
  // The first deal never repeats the kind drawn just before, in the order of creation.
  for (size_t i = 1; i < g.cards.size(); ++i) EXPECT_NE(g.cards[i], g.cards[i - 1]) << i;
  EXPECT_EQ(s.app.find("g_0/Text_goal")->widget->text, "GOAL");
  EXPECT_TRUE(s.app.find("i_black")->active);
  EXPECT_EQ(s.app.find("card_0_0_0")->material->texture, "texture/jewel/card/jewel_" + std::to_string(g.cards[0]));
}

TEST(JewelScreenStart, KoreanGoalAndAPlayTimeForARankingAttempt) {
  JewelScreen s({.gametype = 0, .stage = 2, .item0 = "", .item1 = "", .lang = "Korean", .tryrank = 1});
  EXPECT_EQ(s.app.find("g_0/Text_goal")->widget->text, "목표");
  EXPECT_TRUE(s.app.find("g_0/g_playtime")->active);
}

TEST(JewelScreenStart, PlayerTwosHalfIsSetUpWithTheScreenInTheCoOperativeMode) {
  TestApp app;
  PreferenceStore& prefs = *app.engine().services().prefs;
  prefs.set_int("gametype", 1);
  prefs.set_int("jewel_single_stage", 2);
  prefs.set_text("lang", "Korean");
  // The screen is opened by hand because JewelScreen hands it over with the show already begun,
  // and this test needs the state that set-up alone leaves.
  ASSERT_TRUE(app.engine().open_screen_now("jewel_game"));
  // Before the first frame: player 2's controller has not left "ready" yet.
  auto& g1 = *app.find("g_1")->get<c_game_jewel>();
  EXPECT_TRUE(g1.user1);
  EXPECT_EQ(g1.phase, "ready");
  EXPECT_EQ(app.find("g_1/Text_goal")->widget->text, "목표");
  EXPECT_EQ(g1.ccj, app.find("Main Camera"));
  EXPECT_EQ(g1.g_score, app.find("g_1/i_score"));
}

TEST(JewelScreenStart, HidesTheStagesNumberOfJewelsAndLaysItsBlocksInOneLook) {
  JewelScreen::Keys k;
  k.stage = 24;  // stage 25: three hidden jewels, a cross of blocks
  JewelScreen s(k);
  int hidden = 0;
  for (JewelPiece* o : s.board().g_cards) {
    auto* j = dynamic_cast<c_game_jewel_card*>(o);
    if (!j->hidden) continue;
    ++hidden;
    const std::string& t = j->object().material->texture;
    EXPECT_TRUE(t == "texture/sachunsung/card/b_91" || t == "texture/sachunsung/card/b_92" ||
                t == "texture/sachunsung/card/b_93") << t;
  }
  EXPECT_EQ(hidden, 3);
  const auto& blocks = s.g().g_blocks;
  ASSERT_FALSE(blocks.empty());
  for (SceneObject* b : blocks) {
    EXPECT_EQ(b->material->texture, blocks[0]->material->texture);
    EXPECT_EQ(b->position.y, 10);
  }
}

TEST(JewelScreenStart, AStageWithNoTextGivesTheDefaultBoardWithALogLine) {
  JewelScreen::Keys k;
  // The key counts stages from 0 and goes into the path as it is, so 99 asks for stage99, while
  // the text on the screen adds one: key 2 shows 3 STAGE.
  k.stage = 99;
  JewelScreen s(k);
  auto lines = s.app.cmd({{"cmd", "log"}})["lines"];
  EXPECT_NE(std::find(lines.begin(), lines.end(), "jewel: no stage text prefab/jewel/stage/stage99"), lines.end());
  EXPECT_EQ(s.g().phase, "showcard");
  EXPECT_EQ(s.board().width(), 8);
  EXPECT_EQ(s.board().height(), 9);
  EXPECT_EQ(s.g().kind_jewel, 5);
}

// Their mission says they clear even if the player does nothing.
TEST(JewelEasyStages, TheFirstTwoStagesAreWonWithoutATouch) {
  for (int stage : {0, 1})
    for (unsigned seed : {1u, 2u, 3u}) {
      TestApp app;
      PreferenceStore& prefs = *app.engine().services().prefs;
      prefs.set_int("gametype", 0);
      prefs.set_int("jewel_single_stage", stage);
      // A starting value other than the 0 expected at the end, so that the last check passes only
      // if the game has written the winner.
      prefs.set_int("winner", 7);
      app.engine().seed(seed);
      ASSERT_TRUE(app.engine().open_screen_now("jewel_game"));
      // One frame at a time, so that the loop ends on the frame that leaves the game; 3000 is the
      // bound for a board that is never won.
      for (int n = 0; n < 3000 && app.engine().screen().name() == "jewel_game"; ++n) app.frames(1);
      EXPECT_EQ(app.engine().screen().name(), "result") << "stage " << stage + 1 << ", seed " << seed;
      EXPECT_EQ(prefs.get_int("winner"), 0) << "stage " << stage + 1 << ", seed " << seed;
    }
}

TEST(JewelShow, ShowsOneJewelAfterTheOtherThenPlays) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  // Counting starts at 1 because the first frame of the show has passed when the screen is handed
  // over; 63 jewels at nine frames each then come to 567.
  int frames = 1;
  while (s.g().phase == "showcard" && frames < 1000) {
    s.app.frames(1);
    ++frames;
  }
  EXPECT_EQ(s.g().phase, "play");
  // Eight frames growing and one settling for each of the 63 jewels.
  EXPECT_EQ(frames, 63 * 9);
  EXPECT_EQ(s.at(6, 8).object().scale.x, 5);
}

TEST(JewelShow, ARunInTheFirstDealIsRemovedAndScoredWhenPlayBegins) {
  JewelScreen s({});
  std::vector<std::string> rows = kQuiet;
  // Column 0 of the quiet board starts 0 1 2 3, so the 3 below ends this run, and in the rows the
  // new 1s form no more than a pair.
  rows[0][0] = rows[1][0] = rows[2][0] = '1';  // a run of three down column 0
  s.set_kinds(rows);
  s.skip_show();
  EXPECT_EQ(s.g().score, 3);
  // Three points lift the gauge by 0.0012, that is 0.0004 a point; the tolerance is for float
  // rounding.
  EXPECT_NEAR(s.g().g_score->scale.y, 0.0012f, 1e-6);
}

TEST(JewelSwipeOnScreen, FifteenPixelsDoNothingSixteenSwapAndReturn) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  s.skip_show();
  ASSERT_EQ(s.g().phase, "play");
  c_game_jewel_card& a = s.at(3, 4);
  s.swipe(3, 4, 15, 0);
  EXPECT_FALSE(a.sliding());
  s.swipe(3, 4, 16, 0);
  EXPECT_TRUE(a.sliding());
  EXPECT_EQ(a.in_pos_target, 1);
  // The partner still has x 4 while it slides: the cells have not been exchanged at this moment.
  c_game_jewel_card& b = *dynamic_cast<c_game_jewel_card*>(a.g_target);
  EXPECT_EQ(b.x, 4);
  s.app.frames(20);
  EXPECT_FALSE(a.sliding());
  EXPECT_EQ(s.kinds(), kQuiet);
  EXPECT_EQ(a.object().position, s.board().f_restpos(3, 4));
}

TEST(JewelSwipeOnScreen, ASwapThatFormsARunStandsAndScores) {
  JewelScreen s({});
  s.set_kinds(one_swap_from_a_run());
  s.skip_show();
  ASSERT_EQ(s.g().score, 0);
  // Screen y grows upwards and z grows downwards, so +40 moves the jewel from row 4 to row 3.
  s.swipe(4, 4, 0, 40);
  s.app.frames(12);
  EXPECT_EQ(s.g().score, 3);
}

TEST(JewelSwipeOnScreen, ARefusedSwapGlowsRedOnItsWayBackAndShakesOnceHome) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  s.skip_show();
  c_game_jewel_card& a = s.at(3, 4);
  c_game_jewel_card& b = s.at(4, 4);
  SceneObject* glow_a = a.object().find("g_glow");
  SceneObject* glow_b = b.object().find("g_glow");
  s.swipe(3, 4, 40, 0);
  EXPECT_TRUE(glow_a->active && glow_b->active) << "both glow while they slide";
  // A copy, since the material's colour changes on the way back and is then compared with this
  // one.
  Color going = glow_a->material->color;
  // Waits for the turn instead of counting frames, so the test does not depend on the exact length
  // of the slide. It also ends if the slide is over without a turn.
  for (int i = 0; i < 60 && a.sliding() && !a.bo_return; ++i) s.app.frames(1);
  EXPECT_TRUE(glow_a->active && glow_b->active);
  EXPECT_GT(glow_a->material->color.r - glow_a->material->color.g, going.r - going.g) << "redder on the way back";
  for (int i = 0; i < 60 && a.sliding(); ++i) s.app.frames(1);
  EXPECT_FALSE(glow_a->active || glow_b->active);
  for (const auto* j : {&a, &b}) {
    EXPECT_EQ(j->object().animator->animation, "shake");
    EXPECT_TRUE(j->object().animator->playing);
  }
  EXPECT_EQ(a.object().position, s.board().f_restpos(3, 4)) << "the shake is in the look only";
}

TEST(JewelSwipeOnScreen, ASwapThatStandsPopsTheJewelThatStays) {
  JewelScreen s({});
  s.set_kinds(one_swap_from_a_run());
  s.skip_show();
  c_game_jewel_card& stays = s.at(4, 3);  // goes down to (4, 4); the swiped 0 is taken in its run
  s.swipe(4, 4, 0, 40);
  s.app.frames(12);
  // The 3 is no part of the run 0 0 0, so the reference to it is still good here. One to the
  // swiped 0 would point at a jewel that has been removed.
  ASSERT_EQ(s.g().score, 3);
  EXPECT_EQ(stays.object().animator->animation, "pop");
  EXPECT_FALSE(stays.object().find("g_glow")->active);
}

TEST(JewelSwipeOnScreen, AJewelRemovedAndFreedWhileTheFingerIsDownMovesNothingWhenItLifts) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  s.skip_show();
  c_game_jewel_card& neighbour = s.at(4, 4);
  nlohmann::json p = s.project(s.at(3, 4).object().name);
  float x = p["x"], y = p["y"];
  s.touch("began", x, y);
  s.app.frames(1);
  // The jewel goes between the touch and the lift, so the controller is left with a touch whose
  // jewel no longer exists.
  s.board().f_erasecard(&s.at(3, 4), "p_exp02", 1);
  s.app.frames(1);  // the jewel is freed at the end of this frame
  EXPECT_TRUE(s.g().g_touch == nullptr || s.g().g_touch->removed());
  // Forty pixels to the right would swap a living jewel of (3, 4) with the one at (4, 4), which is
  // why that neighbour is watched.
  s.touch("ended", x + 40, y);
  s.app.frames(1);
  EXPECT_FALSE(neighbour.sliding());
}

TEST(JewelSwipeOnScreen, OnTheDesktopTheMouseSwipes) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  s.skip_show();
  ASSERT_EQ(s.app.cmd({{"cmd", "platform"}, {"name", "desktop"}})["ok"], true);
  nlohmann::json p = s.project(s.at(3, 4).object().name);
  float x = p["x"], y = p["y"];
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", true}, {"x", x}, {"y", y}});
  s.app.frames(1);
  // Thirty pixels down the screen is direction -2, towards the greater z. One frame later the
  // jewel is still found at (3, 4), for its cell has not changed yet.
  s.app.cmd({{"cmd", "mouse"}, {"button", 0}, {"down", false}, {"x", x}, {"y", y - 30}});
  s.app.frames(1);
  EXPECT_EQ(s.at(3, 4).in_pos_target, -2);
}

TEST(JewelSwipeOnScreen, TouchesBeforeTheShowEndsOrOnAnotherHalfStartNoSwipe) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  s.skip_show();
  nlohmann::json p = s.project(s.at(3, 4).object().name);
  s.touch("began", 360, 900);  // player 2's half in mode 0
  s.app.frames(1);
  EXPECT_FALSE(s.g().bo_touchok);
  s.touch("ended", 360, 900);
  s.app.frames(1);
  // A touch on a jewel is taken by the same board, which shows that the first one was refused for
  // its place and not because the board was not listening.
  s.touch("began", p["x"], p["y"]);
  s.app.frames(1);
  EXPECT_TRUE(s.g().bo_touchok);
  EXPECT_EQ(s.g().g_touch, &s.at(3, 4).object());
}

TEST(JewelSwipeOnScreen, ASwipeLiftedOverTheCoverLeavesNothingForTheNextTouch) {
  JewelScreen s({});
  s.set_kinds(kQuiet);
  s.skip_show();
  nlohmann::json p = s.project(s.at(3, 4).object().name);
  s.touch("began", p["x"], p["y"]);
  s.app.frames(1);
  ASSERT_TRUE(s.g().bo_touchok);
  s.touch("moved", p["x"], 900);
  s.app.frames(1);
  s.touch("ended", p["x"], 900);  // lifted over the cover of player 2's half in mode 0
  s.app.frames(1);
  EXPECT_FALSE(s.at(3, 4).sliding());
  // A later stroke beside the board moves no jewel.
  s.touch("began", 700, 120);
  s.app.frames(1);
  // Fifty pixels to the left is well past the 15 pixel limit: had the jewel of (3, 4) been kept
  // from the stroke before, it would slide now.
  s.touch("ended", 650, 120);
  s.app.frames(1);
  EXPECT_FALSE(s.at(3, 4).sliding());
  EXPECT_EQ(s.kinds(), kQuiet);
}

}  // namespace
}  // namespace pv::test
