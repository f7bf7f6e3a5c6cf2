// The jewel items, the blocks and the disrupters on the screen.
#include <algorithm>

#include "games/board/c_game_sachunsung_disrupter.h"
#include "jewel_screen.h"

namespace pv::test {
namespace {

const std::vector<std::string> kQuiet = {"0123012", "1230123", "2301230", "3012301", "0123012",
                                         "1230123", "2301230", "3012301", "0123012"};

JewelScreen::Keys with_items(const std::string& items, int stage = 2) {
  // Each digit of items is an item and its place is the slot it lies in: "40" gives item 4 in slot
  // 0 and item 0 in slot 1. use_item takes the slot.
  JewelScreen::Keys k;
  k.stage = stage;
  k.item0 = items;
  return k;
}

int count(const std::vector<std::string>& rows, char c) {
  int n = 0;
  for (const auto& r : rows) n += static_cast<int>(std::count(r.begin(), r.end(), c));
  return n;
}

class JewelItems : public ::testing::Test {
protected:
  void open(const std::string& items, int stage = 2) {
    s = std::make_unique<JewelScreen>(with_items(items, stage));
    // Set before the show is skipped, so that play begins on a board with no run and nothing is
    // scored or refilled before the test acts.
    s->set_kinds(kQuiet);  // stages 3 and 19 are seven by nine
    s->skip_show();
    ASSERT_EQ(s->g().phase, "play");
    s->app.cmd({{"cmd", "sounds"}});
  }
  std::vector<std::string> sounds() { return s->app.cmd({{"cmd", "sounds"}})["sounds"]; }
  bool played(const std::string& clip) {
    auto all = sounds();
    return std::find(all.begin(), all.end(), "wav/" + clip) != all.end();
  }
  std::unique_ptr<JewelScreen> s;
};

TEST_F(JewelItems, ColumnItemWaitsForATouchAndRemovesTheWholeColumn) {
  open("0");
  ASSERT_TRUE(s->use_item(0)["ok"]);
  EXPECT_EQ(s->g().in_item_touch, 0);
  EXPECT_EQ(s->app.find("g_0/t_exp2")->widget->text, "Touch the vertical line to remove!");
  EXPECT_EQ(s->app.find("g_0/g_buy/i_buy_s_0")->widget->picture, "rect");
  size_t before = s->board().g_cards.size();
  s->tap(3, 4);
  EXPECT_TRUE(played("s_exp0"));
  EXPECT_EQ(s->g().in_item_touch, -1);
  EXPECT_EQ(s->g().score, 0);  // removals by items score nothing
  // Nine removed; the empty top cell has already had its new jewel.
  EXPECT_EQ(s->board().g_cards.size(), before - 9 + 1);
  for (int z = 1; z < 9; ++z) EXPECT_EQ(s->kinds()[z][3], 'X') << z;
  // New jewels enter the column from the top one after another.
  int held = 1;
  for (int n = 0; n < 200 && held < 9; ++n) {
    s->app.frames(1);
    int now = 0;
    for (int z = 0; z < 9; ++z) now += s->board().g_cardsxy.at(3, z) != nullptr;
    // held is the count of the frame before, so the check fails if two jewels enter in the same
    // frame; a frame that adds none passes.
    EXPECT_LE(now, held + 1);
    held = now;
  }
  EXPECT_EQ(held, 9);
}

TEST_F(JewelItems, RowItemRemovesTheTouchedRow) {
  open("1");
  s->use_item(0);
  EXPECT_EQ(s->app.find("g_0/t_exp2")->widget->text, "Touch the card to remove!");
  s->tap(3, 4);
  EXPECT_EQ(s->kinds()[4], "XXXXXXX");
}

struct AreaCase {
  int x, z, removed;
};

class JewelAreaItem : public JewelItems, public ::testing::WithParamInterface<AreaCase> {};

// The area is a square of five by five around the touched cell, cut off at the edges: a corner
// leaves 3 x 3 = 9, (1, 1) leaves 4 x 4 = 16 and the middle all 25.
TEST_P(JewelAreaItem, RemovesTheJewelsWithinTwoCells) {
  open("2");
  s->use_item(0);
  EXPECT_EQ(s->app.find("g_0/t_exp2")->widget->text, "Touch the jewel to explode!");
  s->tap(GetParam().x, GetParam().z);
  EXPECT_TRUE(played("s_exp4"));
  // The refill has put new jewels on the top cells that were emptied.
  int top_refilled = 0;
  // Adds one for each column whose top cell was in the square, which needs a touch in row 0, 1 or
  // 2. For (1, 1) these are columns 0 to 3, so 16 removed cells show as 12 X; for (3, 4) none is
  // refilled and all 25 show.
  for (int x = 0; x < 7; ++x) top_refilled += GetParam().z <= 2 && std::abs(x - GetParam().x) <= 2;
  EXPECT_EQ(count(s->kinds(), 'X'), GetParam().removed - top_refilled);
}

INSTANTIATE_TEST_SUITE_P(Jewel, JewelAreaItem,
                         ::testing::Values(AreaCase{0, 0, 9}, AreaCase{6, 8, 9}, AreaCase{1, 1, 16}, AreaCase{3, 4, 25}));

// Holds jewels across frames the way a game does, in registered lists.
class t_keep : public Behaviour {
public:
  t_keep() {
    // The test asks these jewels whether they are removed after frames have passed, so the lists
    // are registered with the engine instead of being kept as plain pointers.
    field("l_twos", l_twos);
    field("l_others", l_others);
  }
  std::vector<SceneObject*> l_twos, l_others;
};

TEST_F(JewelItems, KindItemRemovesEveryJewelOfTheTouchedKind) {
  open("5");
  s->at(0, 2).hidden = true;    // kind 2, hidden
  s->at(2, 0).type_h = 1;       // kind 2, heart letter 1
  s->use_item(0);
  EXPECT_EQ(s->app.find("g_0/t_exp2")->widget->text, "Touch the jewel to remove!");
  auto* keep = static_cast<t_keep*>(s->app.engine().create("keep")->add_behaviour(std::make_unique<t_keep>()));
  for (int x = 0; x < 7; ++x)
    for (int z = 0; z < 9; ++z) (s->at(x, z).type == 2 ? keep->l_twos : keep->l_others).push_back(&s->at(x, z).object());
  s->tap(3, 3);  // a 2
  for (SceneObject* o : keep->l_twos) EXPECT_TRUE(o->removed()) << o->name;
  for (SceneObject* o : keep->l_others) EXPECT_FALSE(o->removed()) << o->name;
  // Removing the heart jewel by an item still counts its letter, under the key that ends in its
  // type_h.
  EXPECT_EQ(s->prefs().get_int("jewel_heart_1"), 1);
}

TEST_F(JewelItems, ShuffleThatFormsARunScoresAtOnce) {
  open("3");
  // Two thirds of the jewels are 0s, none in a run yet: almost any shuffle lines three up.
  s->set_kinds({"0010010", "0100100", "1001001", "0010010", "0100100", "1001001", "0010010", "0100100", "1001001"});
  ASSERT_TRUE(JewelMatch::f_checkcard(s->board().g_cardsxy, 4).empty());
  s->use_item(0);
  EXPECT_TRUE(played("s_shuffle"));
  EXPECT_GT(s->g().score, 0);
  EXPECT_EQ(s->g().in_combo, 1);
}

TEST_F(JewelItems, BlocksGoAwayForThreeHundredFramesOfPlayOnly) {
  open("40", 18);  // stage 19: blocks in the four corners
  c_game_jewel& g = s->g();
  ASSERT_EQ(g.g_blocks.size(), 4u);
  EXPECT_EQ(g.g_blocks[0]->name, "block_0_0_0");
  EXPECT_EQ(g.g_blocks[0]->material->texture.rfind("texture/jewel/block/block", 0), 0u);
  s->use_item(0);
  for (SceneObject* b : g.g_blocks) EXPECT_EQ(b->scale, (Vec3{}));
  EXPECT_EQ(g.in_blocktime, 300);
  // A column removal in between: its cascade frames are not counted.
  s->use_item(1);
  s->tap(3, 4);
  int frames = 12, outside_play = 0;  // the tap's frames were frames of play
  while (g.in_blocktime > 0 && frames < 2000) {
    s->app.frames(1);
    ++frames;
    outside_play += g.phase != "play";
  }
  EXPECT_GT(outside_play, 0);
  // in_blocktime goes down only in frames of play. If the cascade took 40 frames, the loop would
  // end at frame 340, and 340 - 40 is 300; the check above makes sure that there was a cascade at
  // all.
  EXPECT_EQ(frames - outside_play, 300);
  for (SceneObject* b : g.g_blocks) EXPECT_EQ(b->scale, (Vec3{5, 5, 5}));
}

TEST_F(JewelItems, ATouchOnABlockStartsNoSwipeAndSpendsNoWaitingItem) {
  open("0", 18);
  s->use_item(0);
  s->app.frames(10);
  nlohmann::json at = s->project("block_0_0_0");
  s->touch("began", at["x"], at["y"]);
  s->app.frames(1);
  EXPECT_FALSE(s->g().bo_touchok);
  // Still 0 and not -1: the column item goes on waiting for a touch on a jewel.
  EXPECT_EQ(s->g().in_item_touch, 0);
  EXPECT_EQ(count(s->kinds(), 'X'), 0);
}

TEST_F(JewelItems, StoppedAndFilledTime) {
  open("67");
  c_game_jewel& g = s->g();
  float t = g.time_gauge();
  s->use_item(0);
  EXPECT_EQ(g.in_stoptime, 400);
  // 300 is inside the 400 frames of stopped time, so the gauge must be equal exactly, not nearly.
  s->app.frames(300);
  EXPECT_EQ(g.time_gauge(), t);
  // The gauge is the x scale of i_time; at 0.3 the refill to 1 can be told from a gauge that was
  // full already.
  s->app.find("g_0/i_time")->scale.x = 0.3f;
  s->app.cmd({{"cmd", "press"}, {"object", "g_0/i_items"}});  // the panel has folded away
  s->app.frames(20);
  s->use_item(1);
  EXPECT_EQ(g.time_gauge(), 1);
}

TEST_F(JewelItems, ItemsWorkOnlyInPlay) {
  // The show is not skipped here, so the item is pressed outside play. Its slot keeps the picture
  // item7, where a spent one shows rect.
  s = std::make_unique<JewelScreen>(with_items("7"));
  s->use_item(0);
  EXPECT_EQ(s->app.find("g_0/g_buy/i_buy_s_0")->widget->picture, "item/jewel/item7");
}

}  // namespace
}  // namespace pv::test

namespace pv::test {
namespace {

std::vector<std::string> quiet_rows(int columns, int rows) {
  std::vector<std::string> out;
  for (int z = 0; z < rows; ++z) {
    std::string r;
    // Each kind is one more than its left and upper neighbour, modulo 4, so no two touching cells
    // are alike and no run can exist at any size: row 1 is 1 2 3 0 1 2 3 0 1.
    for (int x = 0; x < columns; ++x) r += static_cast<char>('0' + (x + z) % 4);
    out.push_back(r);
  }
  return out;
}

// Stage 32 (nine by nine) sends disrupters of type 1, stage 34 of type 2.
std::unique_ptr<JewelScreen> disrupter_board(int stage) {
  JewelScreen::Keys k;
  k.stage = stage;
  auto s = std::make_unique<JewelScreen>(k);
  s->prefs().set_text("nametogo", "jewel");
  s->set_kinds(quiet_rows(9, 9));
  s->skip_show();
  return s;
}

TEST(JewelDisrupters, SentAtHeightFifteenOverAJewel) {
  auto s = disrupter_board(31);
  c_game_jewel& g = s->g();
  EXPECT_EQ(g.in_disrupter, 1);
  g.f_make_disrupter();
  SceneObject* d = s->app.find("disrupter");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->position.y, 15);
  EXPECT_GE(g.in_n, 400);
  EXPECT_LE(g.in_n, 599);
}

TEST(JewelDisrupters, AHitCountsWhileTheBoardIsFalling) {
  auto s = disrupter_board(31);
  c_game_jewel& g = s->g();
  g.f_make_disrupter();
  s->app.frames(1);
  auto* d = s->app.find("disrupter")->get<c_game_sachunsung_disrupter>();
  ASSERT_NE(d, nullptr);
  // The bottom jewel of column 4 is taken, so the eight above it must fall, and this brings the
  // drop phase.
  s->board().f_erasecard(s->board().g_cardsxy.at(4, 8), "p_rect_1time", 0.3f);
  for (int n = 0; n < 10 && g.phase != "drop"; ++n) s->app.frames(1);
  ASSERT_EQ(g.phase, "drop");
  nlohmann::json at = s->project("disrupter");
  s->touch("began", at["x"], at["y"]);
  s->app.frames(1);
  EXPECT_EQ(d->energy, 11);
  EXPECT_FALSE(g.bo_touchok);  // the disrupter took the touch, not a jewel under it
}

TEST(JewelDisrupters, ADisrupterOverABlockTakesTheTouch) {
  auto s = disrupter_board(32);  // stage 33: blocks in the corners
  c_game_jewel& g = s->g();
  g.f_make_disrupter();
  s->app.frames(1);
  SceneObject* d = s->app.find("disrupter");
  SceneObject* block = s->app.find("block_0_0_0");
  ASSERT_NE(block, nullptr);
  // Only x and z change: the disrupter keeps its own height and so hangs over the block, and a
  // touch at the block's place on the screen meets both.
  d->position = {block->position.x, d->position.y, block->position.z};
  nlohmann::json at = s->project("block_0_0_0");
  s->touch("began", at["x"], at["y"]);
  s->app.frames(1);
  EXPECT_EQ(d->get<c_game_sachunsung_disrupter>()->energy, 11);
}

TEST(JewelDisrupters, TypeTwoGoingOffBurnsAQuarterOfTheJewelBoardsTime) {
  auto s = disrupter_board(33);
  c_game_jewel& g = s->g();
  ASSERT_EQ(g.in_disrupter, 2);
  // Stopped for far longer than the 402 frames run below, so normal play takes nothing off and the
  // whole change comes from the disrupter.
  g.in_stoptime = 10000;
  float before = g.time_gauge();
  g.f_make_disrupter();
  s->app.frames(402);
  EXPECT_EQ(s->app.find("disrupter"), nullptr);
  // The quarter is of the full gauge, not of what is left: 0.8 goes to 0.55, not to 0.6.
  EXPECT_NEAR(g.time_gauge(), before - 0.25f, 1e-5);
}

}  // namespace
}  // namespace pv::test
