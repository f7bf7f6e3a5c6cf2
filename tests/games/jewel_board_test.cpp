// The jewel board without an engine: swaps, falls, refills and the cascade phases.
#include <gtest/gtest.h>

#include "jewel_plain_board.h"

namespace pv::test {
namespace {

Vec3 rest(const PlainBoard& b, int x, int z) { return b.board->f_restpos(x, z); }

TEST(JewelBoard, RestPositionsFollowTheBoardAndItsTurn) {
  PlainBoard b0({"01234", "12340"});
  // With a pitch of 50 and five columns, column 0 lies at (0 - 2) * 50 = -100 and column 4 at 100;
  // row 0 is at -50 and row 1 at -100. The turned board reverses both signs.
  EXPECT_EQ(rest(b0, 0, 0), (Vec3{-100, 0, -50}));
  EXPECT_EQ(rest(b0, 4, 1), (Vec3{100, 0, -100}));
  PlainBoard b1({"01234", "12340"}, 5, true, 1);
  EXPECT_EQ(rest(b1, 0, 0), (Vec3{100, 0, 50}));
  EXPECT_EQ(rest(b1, 4, 1), (Vec3{-100, 0, 100}));
  EXPECT_EQ(b1.at(0, 0)->fl_dropspeed, -20);
  // The name holds the board, the column and the row, so it has to change whenever a jewel changes
  // its cell.
  EXPECT_EQ(b1.name_at(3, 1), "card_1_3_1");
}

TEST(JewelBoard, FirstDealNeverRepeatsTheKindJustDrawn) {
  PlainBoard b({"0000000", "0000000", "0000000"}, 2);
  // The draws are used up as 1 taken; 1 and 1 refused, 0 taken; 0 refused, 1 taken; 0 taken. Seven
  // draws give the deal 1, 0, 1, 0.
  b.script = {1, 1, 1, 0, 0, 1, 0};
  std::vector<int> deal = b.board->f_readycard();
  ASSERT_GE(deal.size(), 4u);
  EXPECT_EQ(deal[0], 1);
  EXPECT_EQ(deal[1], 0);  // the two draws of 1 were drawn again
  EXPECT_EQ(deal[2], 1);  // the draw of 0 was drawn again
  for (size_t i = 1; i < deal.size(); ++i) EXPECT_NE(deal[i], deal[i - 1]);
}

TEST(JewelBoard, BuildsAnchorsJewelsAndBlocksFromTheStage) {
  PlainBoard b({"012", "120"});
  EXPECT_EQ(b.anchors, 6);
  EXPECT_EQ(b.board->g_cards.size(), 6u);
  EXPECT_TRUE(b.jewels.front()->shown_small);
  EXPECT_EQ(b.at(2, 1)->position(), rest(b, 2, 1));

  JewelStage stage;
  // Rows must read the same with or without a carriage return. A 0 in a row gives a block: 1011
  // has one at (1, 0), and 1100 has two at (2, 1) and (3, 1).
  stage.f_read({"5\r", "4\r", "2\r", "0\r", "1011\r", "1100"}, "test");
  PlainBoard host({"000", "000"});
  JewelBoard blocked(host, stage, 0, false);
  host.script = {3};  // the block look
  blocked.f_createcard(std::vector<int>(stage.in_cardcount, 1));
  EXPECT_EQ(host.blocks, (std::vector<JewelCell>{{1, 0}, {2, 1}, {3, 1}}));
  int hidden = 0;
  for (const JewelPiece* o : blocked.g_cards) hidden += o->hidden;
  EXPECT_EQ(hidden, 2);
}

// Kinds of a 4 × 3 board where moving the 0 at (1, 1) up forms 0 0 0 in row 0.
const std::vector<std::string> kSwapStands = {"0102", "2013", "3231"};
// Here the same move forms nothing.
const std::vector<std::string> kSwapReturns = {"0132", "2013", "3231"};

TEST(JewelBoard, SwapThatFormsARunStands) {
  PlainBoard b(kSwapStands);
  JewelPiece* swiped = b.at(1, 1);
  JewelPiece* target = b.at(1, 0);
  // Directions are 1 and -1 along the row, 2 up and -2 down. This swipe trades the 0 with the 1
  // above it and makes the top row 0002.
  ASSERT_TRUE(b.board->f_touch_end(swiped, 2));
  b.next_kinds({1, 2, 3});
  for (int i = 0; i < 9; ++i) b.frame();
  EXPECT_TRUE(b.scored.empty());
  EXPECT_TRUE(swiped->sliding());
  b.frame();  // the tenth frame: one pitch of 50 at 5 per frame
  EXPECT_EQ(b.scored, (std::vector<int>{3}));
  EXPECT_TRUE(swiped->gone);
  EXPECT_FALSE(target->gone);
  EXPECT_EQ(b.at(1, 1), target);
  EXPECT_EQ(target->position(), rest(b, 1, 1));
  EXPECT_FALSE(target->sliding());
  EXPECT_EQ(target->phase, "ready");
  EXPECT_EQ(b.rows()[0], "1232");  // refilled at once
}

TEST(JewelBoard, SwapThatFormsNothingSlidesOverAndBack) {
  PlainBoard b(kSwapReturns);
  JewelPiece* swiped = b.at(1, 1);
  JewelPiece* target = b.at(1, 0);
  auto before = b.rows();
  // After the trade the top row reads 0032, which holds no run of three, so the jewels spend ten
  // frames going over and ten coming back.
  ASSERT_TRUE(b.board->f_touch_end(swiped, 2));
  for (int i = 0; i < 10; ++i) b.frame();
  EXPECT_EQ(b.at(1, 0), swiped);  // over: exchanged while it heads back
  EXPECT_EQ(swiped->position(), rest(b, 1, 0));
  for (int i = 0; i < 9; ++i) b.frame();
  EXPECT_TRUE(swiped->sliding());
  b.frame();
  EXPECT_FALSE(swiped->sliding());
  EXPECT_FALSE(target->sliding());
  EXPECT_EQ(b.rows(), before);
  EXPECT_EQ(b.at(1, 1), swiped);
  EXPECT_EQ(swiped->position(), rest(b, 1, 1));
  EXPECT_EQ(target->position(), rest(b, 1, 0));
  EXPECT_EQ(swiped->phase, "ready");
  EXPECT_EQ(target->phase, "ready");
  EXPECT_TRUE(b.scored.empty());
}

TEST(JewelBoard, SwapFormingAColumnRunRemovesThoseThreeAndTheColumnRefills) {
  // Column 0 from the top: 1, 2, 0, 0, 3; the 0 at (1, 4) moved left completes 0 0 0.
  PlainBoard b({"123", "231", "012", "023", "301"});
  JewelPiece* upper = b.at(0, 0);
  JewelPiece* lower = b.at(0, 1);
  ASSERT_TRUE(b.board->f_touch_end(b.at(1, 4), -1));
  // The holes are in rows 2 to 4 of column 0. The first new jewel falls furthest, so 4, 3, 4 end
  // at rows 2, 1 and 0, above the two old jewels.
  b.next_kinds({4, 3, 4});
  for (int i = 0; i < 10; ++i) b.frame();
  EXPECT_EQ(b.scored, (std::vector<int>{3}));
  EXPECT_EQ(b.removed.size(), 3u);
  EXPECT_EQ(b.rows()[4], "X31");
  bool upper_waited = true;
  // The limit of 80 ends the loop if the jewel does not land. Until the lower jewel reaches row 4,
  // the upper one must not set off.
  for (int n = 0; n < 80 && lower->z != 4; ++n) {
    b.frame();
    if (upper->falling()) upper_waited = false;
  }
  EXPECT_TRUE(upper_waited);
  ASSERT_GT(b.settle(), 0);
  EXPECT_EQ(b.at(0, 4), lower);
  EXPECT_EQ(b.at(0, 3), upper);
  EXPECT_EQ(b.rows(), (std::vector<std::string>{"423", "331", "412", "123", "231"}));
}

TEST(JewelBoard, SwipeTowardsTheEdgeOrASlidingJewelDoesNothing) {
  PlainBoard b(kSwapReturns);
  // The first two swipes leave the board at the top left corner, the third at the bottom right
  // one; there is no neighbour to trade with.
  EXPECT_FALSE(b.board->f_touch_end(b.at(0, 0), -1));
  EXPECT_FALSE(b.board->f_touch_end(b.at(0, 0), 2));
  EXPECT_FALSE(b.board->f_touch_end(b.at(3, 2), -2));
  ASSERT_TRUE(b.board->f_touch_end(b.at(1, 1), 2));
  b.frame();
  EXPECT_FALSE(b.board->f_touch_end(b.at(2, 1), -1));  // its neighbour (1, 1) is sliding
  EXPECT_FALSE(b.at(2, 1)->sliding());
}

TEST(JewelBoard, TurnedBoardLooksUpTheMirroredNeighbour) {
  PlainBoard b({"012", "120"}, 5, true, 1);
  JewelPiece* o = b.at(1, 0);
  // A swipe towards world +x on the turned board reaches the cell of smaller x.
  ASSERT_TRUE(b.board->f_touch_end(o, 1));
  // Column 0 of the turned board lies at the larger world x, so the partner is (0, 0). The two
  // jewels get opposite directions, 1 and -1.
  EXPECT_EQ(o->g_target, b.at(0, 0));
  EXPECT_EQ(o->in_pos_target, 1);
  EXPECT_EQ(b.at(0, 0)->in_pos_target, -1);
}

TEST(JewelBoard, ColumnSettlesOneJewelAfterTheOtherBottomFirst) {
  // Column 0 from the top: 1, 2, then a run of three 0s.
  PlainBoard b({"123", "231", "012", "023", "031"});
  JewelPiece* upper = b.at(0, 0);
  JewelPiece* lower = b.at(0, 1);
  ASSERT_TRUE(b.f_checkcard());
  EXPECT_EQ(b.scored, (std::vector<int>{3}));
  EXPECT_EQ(b.phase, "drop");  // no top cell was empty
  b.next_kinds({4, 3, 4});
  bool upper_waited = true;
  int landed_lower = -1;
  for (int n = 1; n <= 60; ++n) {
    b.frame();
    if (lower->z == 4 && landed_lower < 0) landed_lower = n;
    if (landed_lower < 0 && upper->falling()) upper_waited = false;
  }
  EXPECT_TRUE(upper_waited);
  EXPECT_GT(landed_lower, 0);
  EXPECT_EQ(b.at(0, 4), lower);
  EXPECT_EQ(b.at(0, 3), upper);
  // A landing has to renew the cell, the name, the position and the stored resting place together,
  // or they would disagree about where the jewel is.
  EXPECT_EQ(b.name_at(0, 4), "card_0_0_4");
  EXPECT_EQ(lower->position(), rest(b, 0, 4));
  EXPECT_EQ(lower->pos, rest(b, 0, 4));
  EXPECT_EQ(b.rows(), (std::vector<std::string>{"423", "331", "412", "123", "231"}));
  EXPECT_EQ(b.phase, "play");
}

TEST(JewelBoard, CascadeGoesThroughDropAndFillBackToPlay) {
  PlainBoard b({"121", "212", "000"});
  ASSERT_TRUE(b.f_checkcard());
  ASSERT_EQ(b.phase, "drop");
  // Each column has one hole with two jewels above it: the lower one moves down a row, the upper
  // one follows, and one new jewel fills the top.
  b.next_kinds({3, 4, 3});
  std::vector<std::string> phases;
  for (int n = 0; n < 9; ++n) {
    b.frame();
    phases.push_back(b.phase);
  }
  // A jewel lands before the one above it sets off, so play shows for a frame in between.
  EXPECT_EQ(phases, (std::vector<std::string>{"play", "drop", "drop", "play", "drop", "drop", "fill", "play", "play"}));
  EXPECT_EQ(b.rows(), (std::vector<std::string>{"343", "121", "212"}));
}

TEST(JewelBoard, CascadeRemovesTheRunsThatTheFallForms) {
  // The 0 on top of column 2 falls past the run of 3s and completes 0 0 0 in the bottom row.
  PlainBoard b({"120", "213", "123", "003"});
  ASSERT_TRUE(b.f_checkcard());
  ASSERT_GT(b.settle(), 0);
  // No refill kinds are set, so new jewels may form further runs. The test fixes the first two
  // removals and then asks for a full board without runs.
  ASSERT_GE(b.scored.size(), 2u);
  EXPECT_EQ(b.scored[0], 3);
  EXPECT_EQ(b.scored[1], 3);
  EXPECT_TRUE(JewelMatch::f_checkcard(b.board->g_cardsxy, b.stage.kind_jewel).empty());
  for (const auto& r : b.rows()) EXPECT_EQ(r.find('X'), std::string::npos);
}

TEST(JewelBoard, EveryRunOfTheBoardGoesAtOnce) {
  PlainBoard b({"014", "222", "111"});
  ASSERT_TRUE(b.f_checkcard());  // rows 1 and 2 both hold runs
  EXPECT_EQ(b.scored, (std::vector<int>{6}));
  // Six holes are filled from below: 3, 4, 3 end in row 1 and 4, 3, 0 in row 0, above the old top
  // row 014.
  b.next_kinds({3, 4, 3, 4, 3, 0});
  ASSERT_GT(b.settle(), 0);
  EXPECT_EQ(b.rows(), (std::vector<std::string>{"430", "343", "014"}));
}

TEST(JewelBoard, RefillMakesANewJewelOnEveryEmptyTopCell) {
  PlainBoard b({"012", "120"});
  b.board->f_erasecard(b.at(0, 0), "p", 1);
  b.board->f_erasecard(b.at(2, 0), "p", 1);
  b.next_kinds({4, 3});
  // The call answers false when it had to make jewels and true when the top row was already full,
  // so the second call below confirms that nothing is left to fill.
  EXPECT_FALSE(b.board->f_fillcard());
  EXPECT_EQ(b.rows()[0], "413");
  EXPECT_FALSE(b.jewels.back()->shown_small);
  EXPECT_TRUE(b.board->f_fillcard());
}

TEST(JewelBoard, NewJewelCarriesAHeartLetterOneTimeInAHundred) {
  PlainBoard b({"012", "120"});
  b.board->f_erasecard(b.at(1, 0), "p", 1);
  b.script = {2, 0, 3};  // kind 2, the roll of 0 in 0..99, letter 3
  b.board->f_fillcard();
  EXPECT_EQ(b.at(1, 0)->type, 2);
  EXPECT_EQ(b.at(1, 0)->type_h, 3);
  // Removing the jewel passes its letter on, so the letter is not lost with the piece.
  b.board->f_erasecard(b.at(1, 0), "p_rect_1time", 0.3f);
  EXPECT_EQ(b.letters, (std::vector<int>{3}));
}

TEST(JewelBoard, RemovingAListSkipsJewelsAlreadyGone) {
  PlainBoard b({"012", "120"});
  JewelPiece* a = b.at(0, 1);
  b.board->f_erasecard(a, "p", 1);
  b.next_kinds({});
  // Jewel a is in the list but already gone, so two removals are recorded, not three. No refill
  // has run, so both cells stay X.
  EXPECT_TRUE(b.board->f_erasecard({a, b.at(1, 1)}, "p_exp02", 0.5f));
  EXPECT_EQ(b.removed.size(), 2u);
  EXPECT_EQ(b.rows(), (std::vector<std::string>{"012", "XX0"}));
}

}  // namespace
}  // namespace pv::test
