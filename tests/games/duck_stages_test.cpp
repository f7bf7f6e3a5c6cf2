// Scrolling, the column marks, the stage change with its fade and clean-up, and the timed items.
#include "duck_screen.h"

namespace pv::test {
namespace {

TEST(DuckScroll, AColumnAndAnItemRowComeAtEveryExactMultipleOf50) {
  DuckScreen s({});
  s.hover();
  int steps = s.g().in_stage_n;
  // At 2 units a frame, marks 50 units apart come every 25 frames, so any 100 frames hold exactly
  // 4 of them, wherever the count begins.
  s.app.frames(25 * 4);
  EXPECT_EQ(s.g().in_stage_n, steps + 4);
  EXPECT_EQ(s.g().g_move->position.x, static_cast<float>(s.g().in_move_x));
}

TEST(DuckScroll, ADashRunsAtTenFromTheNextMarkAndEnds) {
  DuckScreen s({});
  s.hover();
  // The dash is only asked for here and has to begin on a mark: from 50, steps of 10 land on 100,
  // but from 32 they go 42, 52 and pass over 50, so its column would not come.
  s.g().f_item(5);
  EXPECT_TRUE(s.g().bo_speed_run);
  EXPECT_EQ(s.g().in_run_speed, 2);
  s.app.frames(25);
  EXPECT_EQ(s.g().in_run_speed, 10);
  EXPECT_FALSE(s.g().bo_speed_run);
  EXPECT_EQ(s.g().g_backs[0]->animator->speed, 5);
  int marks = s.g().in_stage_n;
  s.app.frames(50);
  EXPECT_EQ(s.g().in_stage_n, marks + 10);  // a column every 5 frames
  s.app.frames(400);
  EXPECT_EQ(s.g().in_run_speed, 2);
  EXPECT_EQ(s.g().g_backs[0]->animator->speed, 1);
  // Steps of 2 reach a multiple of 50 only from an even position; from an odd one no more columns
  // would come.
  EXPECT_EQ(s.g().in_move_x % 2, 0);
}

TEST(DuckScroll, ADashWhoseTimeRunsOutBeforeAMarkNeverStarts) {
  DuckScreen s({});
  s.hover();
  s.app.frames(24 - (s.g().in_move_x / -2) % 25);  // just past a mark
  s.g().f_item(5);
  // One frame of the dash's time is left. When it runs out the request has to go with it, or the
  // next mark would still start the dash.
  s.g().in_speed_run = 1;
  s.app.frames(30);
  EXPECT_FALSE(s.g().bo_speed_run);
  EXPECT_EQ(s.g().in_run_speed, 2);
}

TEST(DuckItems, ASecondRapidFireOrDashWhileOneRunsStillEnds) {
  DuckScreen s({});
  s.hover();
  s.g().f_item(3);
  s.app.frames(10);
  s.g().f_item(3);
  s.g().f_item(5);
  s.app.frames(30);
  // A mark has passed by now and the dash runs at 10. Taking the current speed as the one to
  // return to would leave the world at 10, so the normal values must survive a second item.
  s.g().f_item(5);
  s.app.frames(450);
  EXPECT_EQ(s.g().in_fire_interval, 50);
  EXPECT_EQ(s.g().in_run_speed, 2);
  EXPECT_FALSE(s.g().bo_speed_run);
}

TEST(DuckItems, TimedEffectsEndAfter400Frames) {
  DuckScreen s({});
  s.hover();
  s.g().f_item(6);
  s.g().f_item(8);
  EXPECT_EQ(s.duck().scale.x, 0.5f);
  s.app.frames(399);
  EXPECT_EQ(s.duck().scale.x, 0.5f);
  s.app.frames(1);
  EXPECT_EQ(s.duck().scale.x, 1);
  EXPECT_EQ(s.collector().radius(), 70);
}

TEST(DuckItems, SlotsApplyTheirItemByPictureAndEmpty) {
  DuckScreen s({.item0 = "17"});
  s.hover();
  s.g().fl_energy = 0.5f;
  EXPECT_EQ(s.app.cmd({{"cmd", "down"}, {"object", "g_0/g_buy/i_buy_s/i_buy_s_0"}})["ok"], true);
  EXPECT_FLOAT_EQ(s.g().fl_energy, 1);
  EXPECT_TRUE(s.g().bo_item);
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_s/i_buy_s_0")->widget->picture, "rect");
  // No frame has run since the first slot was pressed, so bo_item is still set; it holds back the
  // jump but not the other slot.
  s.app.cmd({{"cmd", "down"}, {"object", "g_0/g_buy/i_buy_s/i_buy_s_1"}});
  EXPECT_NE(s.app.find("dagger2"), nullptr);
}

TEST(DuckStageChange, FadesOutLoadsTheNextStageClearsTheWorldAndFadesIn) {
  DuckScreen s({});
  s.hover();
  // Enough for the 1400 frames of this test, so that a hit cannot end the game before the fades
  // are done.
  s.g().in_shield = 100000;
  s.app.frames(400);
  // Without something in the world here, the zero counts after the change would prove nothing.
  ASSERT_GT(s.count("block") + s.count("dropitem"), 0);
  s.g().f_item(5);
  s.g().f_item(3);
  s.g().phase_back = "fadeout";
  s.app.frames(499);
  EXPECT_EQ(s.g().in_stage, 1);
  s.app.frames(1);
  EXPECT_EQ(s.g().in_stage, 2);
  EXPECT_EQ(s.g().phase_back, "fadein");
  EXPECT_EQ(s.g().in_stage_n, 0);
  EXPECT_EQ(s.g().st_stage_data.size(), 73u);  // stage2.txt
  EXPECT_EQ(s.g().g_backs[0]->material->texture, "texture/duck/back/back0_2");
  EXPECT_EQ(s.count("dropitem"), 0);
  EXPECT_EQ(s.count("block"), 0);
  EXPECT_EQ(s.g().g_move->position.x, 0);
  EXPECT_EQ(s.g().in_run_speed, 2);
  EXPECT_EQ(s.g().in_speed_run, 0);
  EXPECT_EQ(s.g().in_fire_interval, 50);
  EXPECT_EQ(s.g().in_auto, 0);
  EXPECT_EQ(s.app.find("g_0/t_text")->display_text(), "STAGE 2");
  EXPECT_EQ(s.g().g_backs[0]->material->color.r, 0);
  s.app.frames(500);
  EXPECT_EQ(s.g().phase_back, "move");
  EXPECT_EQ(s.g().g_backs[1]->material->color.a, 1);
  EXPECT_EQ(s.g().g_backs[0]->material->color.r, 1);
}

TEST(DuckStageChange, AStageWithoutTextIsGeneratedAndTheSkyIsDrawnAtRandom) {
  DuckScreen s({});
  s.hover();
  s.g().in_shield = 100000;
  s.g().in_stage = 5;
  s.g().phase_back = "fadeout";
  s.app.frames(500);
  EXPECT_EQ(s.g().in_stage, 6);
  // 100 generated lines and the empty piece after the last line feed.
  EXPECT_EQ(s.g().in_stage_max, 101);
  std::string sky = s.g().g_backs[0]->material->texture;
  EXPECT_EQ(sky.substr(0, sky.size() - 1), "texture/duck/back/back0_");
  EXPECT_GE(sky.back(), '1');
  EXPECT_LE(sky.back(), '5');
}

TEST(DuckStageChange, TheEndOfTheLinesStartsTheFadeAndAFirstLineAloneBuildsNothing) {
  DuckScreen s({});
  s.hover();
  s.g().st_stage_data = {"0000"};
  // The line count is a field of its own and must be set with the lines. The one line gives only
  // the height, so the first mark is already past the end.
  s.g().in_stage_max = 1;
  s.g().in_stage_n = 0;
  int blocks = s.count("block");
  s.app.frames(25);
  EXPECT_EQ(s.g().phase_back, "fadeout");
  EXPECT_EQ(s.count("block"), blocks);
}

TEST(DuckStageChange, CoOperativePartnersReadTheStageTogether) {
  DuckScreen s({.gametype = 1});
  s.hover(0);
  s.hover(1);
  s.g(0).phase_back = "fadeout";
  s.app.frames(500);
  EXPECT_EQ(s.app.find("g_1/t_text")->display_text(), "STAGE 2");
  EXPECT_GT(s.app.find("g_1/t_text")->widget->color.a, 0.9f);
}

TEST(DuckStageChange, InTheMatchAStageChangeLeavesTheOtherPlayersPickups) {
  DuckScreen s({.gametype = 2});
  s.hover(0);
  s.hover(1);
  // 5300 lies in the second player's world, which is set 5000 to the right, so the first player's
  // clean-up must pass over it.
  s.pickup(0, {5300, 100, 0}, 1);
  s.g(0).phase_back = "fadeout";
  s.app.frames(500);
  EXPECT_EQ(s.g(0).in_stage, 2);
  EXPECT_NE(s.app.find("dropitem0"), nullptr);
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

TEST(DuckItems, ASlotActsAsTheFingerGoesDownAndBlocksTheJumpUntilItLifts) {
  DuckScreen s({.item0 = "0"});
  s.hover();
  SceneObject& slot = *s.app.find("g_0/g_buy/i_buy_s/i_buy_s_0");
  // A touch goes in by screen coordinates, so the slot is projected first; this way the finger
  // could also be read as a jump, which the down command would not test.
  nlohmann::json at = s.app.cmd({{"cmd", "project"}, {"object", "g_0/g_buy/i_buy_s/i_buy_s_0"}});
  ASSERT_EQ(at["ok"], true) << at.dump();
  s.g().fl_energy = 0.5f;
  s.app.cmd({{"cmd", "touch"}, {"id", 3}, {"phase", "began"}, {"x", at["x"]}, {"y", at["y"]}});
  s.app.frames(1);
  EXPECT_EQ(slot.widget->picture, "rect") << "spent on the way down";
  EXPECT_FLOAT_EQ(s.g().fl_energy, 0.8f);
  s.app.frames(30);
  EXPECT_TRUE(s.g().bo_item) << "held while the finger rests on the slot";
  EXPECT_EQ(s.g().phase, "") << "the finger is the slot's, not a jump";
  s.app.cmd({{"cmd", "touch"}, {"id", 3}, {"phase", "ended"}, {"x", at["x"]}, {"y", at["y"]}});
  // The lift must not be taken for a jump either, so the phase is read again once the block is
  // gone.
  s.app.frames(11);
  EXPECT_FALSE(s.g().bo_item);
  EXPECT_EQ(s.g().phase, "");
}

}  // namespace
}  // namespace pv::test
