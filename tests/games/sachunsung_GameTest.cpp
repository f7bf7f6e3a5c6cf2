// The Ru-Dide-Daze game on its real screen: selection, matching and its line, score and combo,
// the clock, the end of a board with and without heart cards, the heart grant, the modes and
// the hand-off to the result screen.
#include "sachunsung_screen.h"

#include <set>

#include "games/sachunsung/CardKind.h"

namespace pv::test {
namespace {

using Board = SachunsungScreen::Board;
using Keys = SachunsungScreen::Keys;

// In a Board, '1' places a card and '.' leaves a gap, and the kinds go to the cards row by row.
// Here columns 0, 2, 4 and 6 hold kinds 0, 1, 0, 1. press takes the column, then the row.
TEST(SachunsungSelection, ASecondTouchDropsItAndAnotherKindMovesIt) {
  SachunsungScreen s({}, Board{{"1.1.1.1"}, {0, 1, 0, 1}});
  s.play();
  s.press(0, 0);
  EXPECT_EQ(s.g().sel, 1);
  EXPECT_TRUE(s.rec(0, 0).ani);
  s.press(0, 0);
  EXPECT_EQ(s.g().sel, 0);
  EXPECT_FALSE(s.rec(0, 0).ani);
  // Dropping the selection must also undo the pulse, or the card would stay at whatever size it
  // had reached.
  EXPECT_FLOAT_EQ(s.card(0, 0)->scale.x, s.g().fl_scale);
  s.press(0, 0);
  // Column 2 holds kind 1 and the selected card kind 0, so this is no match: sel stays 1, the
  // first entry changes and all four cards remain.
  s.press(2, 0);
  EXPECT_EQ(s.g().sel, 1);
  EXPECT_EQ(s.g().g_sels[0], s.card(2, 0));
  EXPECT_FALSE(s.rec(0, 0).ani);
  EXPECT_TRUE(s.rec(2, 0).ani);
  EXPECT_EQ(s.g().g_cards.size(), 4u);
}

TEST(SachunsungSelection, ASelectedCardStandsInItsGlowUntilTheSelectionDrops) {
  SachunsungScreen s({}, Board{{"1.1.1"}, {0, 1, 0}});
  s.play();
  auto glowing = [&](int x) { return s.card(x, 0)->find("g_glow")->active; };
  EXPECT_FALSE(glowing(0));
  s.press(0, 0);
  EXPECT_TRUE(glowing(0));
  s.press(2, 0);  // another kind: the selection moves
  EXPECT_FALSE(glowing(0));
  EXPECT_TRUE(glowing(2));
  s.press(2, 0);
  EXPECT_FALSE(glowing(2));
}

TEST(SachunsungSelection, APulsingCardSwellsToAFifthMoreAndStartsAgain) {
  SachunsungScreen s({}, Board{{"1.1"}, {0, 0}});
  s.play();
  s.press(0, 0);
  // Sixty frames are enough for the pulse to come near its peak. It must turn back before 1.2
  // times the rest size, yet get within 0.05 of it, and at no frame fall below the rest size.
  float rest = s.g().fl_scale, top = 0;
  for (int i = 0; i < 60; ++i) {
    s.app.frames(1);
    top = std::max(top, s.card(0, 0)->scale.x);
    EXPECT_GE(s.card(0, 0)->scale.x, rest);
  }
  EXPECT_LT(top, rest * 1.2f);
  EXPECT_GT(top, rest * 1.2f - 0.05f);
}

TEST(SachunsungMatch, RemovesBothAndDrawsTheLineThatFades) {
  SachunsungScreen s({}, Board{{"1..1", "1111"}, {3, 3, 5, 6, 7, 8}});
  s.play();
  s.match(0, 0, 3, 0);
  EXPECT_EQ(s.card(0, 0), nullptr);
  EXPECT_EQ(s.card(3, 0), nullptr);
  EXPECT_EQ(s.g().g_cards.size(), 4u);
  EXPECT_TRUE(s.played("s_ppyong"));
  // The straight line from column 0 to column 3 crosses two empty cells, and each gets one piece.
  auto lines = s.app.cmd({{"cmd", "find"}, {"prefix", "line0"}})["names"];
  ASSERT_EQ(lines.size(), 2u);
  SceneObject* piece = s.app.find("line0");
  EXPECT_EQ(piece->material->texture, "texture/sachunsung/line_1");
  EXPECT_FLOAT_EQ(piece->scale.x, s.g().fl_scale);
  ASSERT_TRUE(piece->shape);
  EXPECT_EQ(piece->shape->size.y, 0);  // flat: a box's sides draw hairlines between the pieces
  // 1 / 0.015 is about 67, so a piece that starts opaque is gone within these 70 frames.
  s.app.frames(70);  // fades by 0.015 a frame
  EXPECT_EQ(s.app.cmd({{"cmd", "find"}, {"prefix", "line0"}})["names"].size(), 0u);
}

// Two cards of one kind are not enough for a match: a line must be able to join them. Otherwise
// both stay, and the nine cards at the end are the eleven dealt less the pair of kind 20.
TEST(SachunsungMatch, APairNoLineJoinsStaysOnTheBoard) {
  // Kind 9 at (0, 1) and (2, 1) walled in; the pair of kind 20 goes.
  SachunsungScreen s({}, Board{{"111.11", "111...", "111..."}, {10, 11, 12, 20, 20, 9, 13, 9, 14, 15, 16}});
  s.play();
  s.match(4, 0, 5, 0);
  EXPECT_EQ(s.g().phase, "play");  // kind 9 is still there twice: the board does not end
  s.match(0, 1, 2, 1);
  EXPECT_NE(s.card(0, 1), nullptr);
  EXPECT_EQ(s.g().g_cards.size(), 9u);
}

// The score of a first match is its distance in columns plus its distance in rows, 3 + 2 = 5.
TEST(SachunsungScore, ThreeColumnsAndTwoRowsApartFirstInACombo) {
  SachunsungScreen s({}, Board{{"1...", "....", "...1"}, {4, 4}});
  s.play();
  s.match(0, 0, 3, 2);
  EXPECT_EQ(s.g().score, 5);
  EXPECT_EQ(s.g().in_combo, 1);
  EXPECT_EQ(s.app.find("g_0/t_score")->widget->text, "5");
}

// One gap in frames between two matches and what it must lead to. An empty message means that the
// text is not checked.
struct ComboCase {
  int gap;
  int combo;
  int score;
  std::string message;
};

// Both matches are of neighbours, at distance 1. Within the time the second counts 2, for a total
// of 3; too late it starts a new combo and counts 1, for a total of 2. The third pair stays on the
// board so that it does not end here.
TEST(SachunsungScore, AMatchWithin200FramesContinuesTheCombo) {
  for (ComboCase c : {ComboCase{150, 2, 3, "2COMBO!"}, ComboCase{250, 1, 2, ""}}) {
    SachunsungScreen s({}, Board{{"11.11.11"}, {0, 0, 1, 1, 2, 2}});
    s.play();
    s.match(0, 0, 1, 0);
    s.app.frames(c.gap);
    s.match(3, 0, 4, 0);
    EXPECT_EQ(s.g().in_combo, c.combo) << c.gap;
    EXPECT_EQ(s.g().score, c.score) << c.gap;
    if (!c.message.empty()) {
      EXPECT_EQ(s.g().message().text(), c.message);
    }
    // The bar is full again after a match, whether the combo went on or began anew.
    EXPECT_FLOAT_EQ(s.app.find("g_0/i_timecombo")->scale.x, 1);
  }
}

TEST(SachunsungClock, MatchesAddTimeUpToAFullGauge) {
  SachunsungScreen s({}, Board{{"11.11.11"}, {0, 0, 1, 1, 2, 2}});
  s.play();
  s.set_gauge(0.5f);
  s.match(0, 0, 1, 0);
  EXPECT_NEAR(s.gauge(), 0.7f, 1e-5);
  s.match(3, 0, 4, 0);
  // The second match brought the gauge to 0.9, so this one would make 1.1 without the limit.
  s.match(6, 0, 7, 0);
  EXPECT_FLOAT_EQ(s.gauge(), 1);
}

// The gauge loses 0.0005 a frame. With both effects running it loses a quarter of that, so 40
// frames cost 0.005 instead of 0.02.
TEST(SachunsungClock, SlowAndStopTogetherLoseAQuarterStepAndTheEmptyGaugeFails) {
  SachunsungScreen s({}, Board{{"11.11"}, {0, 0, 1, 1}});
  s.play();
  float before = s.gauge();
  s.g().in_slowtime = 100;
  s.g().in_stoptime = 100;
  s.app.frames(40);
  EXPECT_NEAR(before - s.gauge(), 40 * 0.0005f / 4, 1e-5);
  s.g().in_slowtime = s.g().in_stoptime = 0;
  before = s.gauge();
  s.app.frames(40);
  EXPECT_NEAR(before - s.gauge(), 40 * 0.0005f, 1e-5);
  // Less than one step is left, so the gauge runs empty at once and must end the game rather than
  // go on below zero.
  s.set_gauge(0.0003f);
  s.app.frames(2);
  EXPECT_EQ(s.g().phase, "result_fail");
  EXPECT_EQ(s.g().message().text(), "fail!!");
  s.app.frames(101);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  // In a single game 1 stands for a loss; a win writes 0.
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
}

// A single card has no partner, so a board with singles alone left is finished. The match itself
// sets over_win, the next frame turns it into result_win, and the result screen opens within 101
// frames more.
TEST(SachunsungEnd, OnlySinglesLeftAndNoHeartEndsAtOnceWithAWin) {
  SachunsungScreen s({}, Board{{"11.1"}, {5, 5, card_kind::first_single}});
  s.play();
  s.match(0, 0, 1, 0);
  EXPECT_EQ(s.g().phase, "over_win");
  s.app.frames(1);
  EXPECT_EQ(s.g().phase, "result_win");
  EXPECT_EQ(s.g().message().text(), "win!");
  s.app.frames(101);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
  EXPECT_EQ(s.prefs().get_int("sachunsung_single_turn_last"), 1);
  EXPECT_EQ(s.prefs().get_int("playtime"), 0);  // only a ranking attempt writes it
}

// Kinds 86 to 90 are the heart cards for letters 0 to 4, so 88 marks letter 2 in both the stored
// key and the text. The phase is clear and not over_win, because the card first grows, to more
// than three times its size, before the win.
TEST(SachunsungEnd, AHeartCardLeftMarksItsLetterGrowsAndWins) {
  SachunsungScreen s({}, Board{{"11.1"}, {5, 5, 88}});
  s.play();
  s.match(0, 0, 1, 0);
  EXPECT_EQ(s.g().phase, "clear");
  EXPECT_EQ(s.prefs().get_int("sachunsung_heart_2"), 1);
  EXPECT_TRUE(s.played("gain_heart"));
  EXPECT_EQ(s.app.find("g_0/g_hearttext/t_h2")->widget->color, (Color{0.6f, 0.8f, 0, 1}));
  float rest = s.g().fl_scale;
  ASSERT_TRUE(s.run_until("result_win", 200));
  EXPECT_GT(s.card(3, 0)->scale.x, 3 * rest);
  EXPECT_EQ(s.hearts(), 2);  // the start's heart spent, none granted: four letters are missing
  EXPECT_EQ(s.prefs().get_int("sachunsung_heart_2"), 1);
}

TEST(SachunsungEnd, TheFifthLetterGrantsAHeartAndBlackensTheLetters) {
  SachunsungScreen s({}, Board{{"11.1"}, {5, 5, 88}});
  // The other four letters are stored before play, so the card of letter 2 is the fifth.
  for (int k : {0, 1, 3, 4}) s.prefs().set_int("sachunsung_heart_" + std::to_string(k), 1);
  s.play();
  s.match(0, 0, 1, 0);
  ASSERT_TRUE(s.run_until("result_win", 200));
  // The start took one heart and left 2, and the full set brings it back to 3.
  EXPECT_EQ(s.hearts(), 3);
  for (int k = 0; k < 5; ++k) {
    // The keys go back to 0 along with the colours, so the next set of letters starts from none.
    EXPECT_EQ(s.prefs().get_int("sachunsung_heart_" + std::to_string(k)), 0);
    EXPECT_EQ(s.app.find("g_0/g_hearttext/t_h" + std::to_string(k))->widget->color, (Color{0, 0, 0, 1}));
  }
  EXPECT_TRUE(s.played("heart_plus"));
}

TEST(SachunsungStart, LettersCollectedBeforeShowAndTheHeartIsSpentOnce) {
  SachunsungScreen s({});
  EXPECT_EQ(s.hearts(), 2);
  EXPECT_EQ(s.g().message().text(), "1 STAGE  ");
  EXPECT_FALSE(s.app.find("g_0/g_playtime")->active);
  EXPECT_EQ(s.app.find("g_0/i_timecombo")->scale.x, 0);
  EXPECT_TRUE(s.app.find("i_black")->active);
  EXPECT_EQ(s.app.find("Main Camera")->camera->viewport[3], 0.5f);

  SachunsungScreen t(Keys().ranking());
  // Constructing the fixture has already opened the screen, so the letter is stored now and the
  // screen opened a second time to read it.
  t.prefs().set_int("sachunsung_heart_4", 1);
  t.app.engine().open_screen_now("sachunsung_game");
  EXPECT_TRUE(t.app.find("g_0/g_playtime")->active);
  EXPECT_EQ(t.app.find("g_0/g_hearttext/t_h4")->widget->color, (Color{0, 0.15f, 1, 1}));
}

// The phase must still be unbuilt after 30 frames, so the lack of a board is a lasting state and
// not a loss or a win.
TEST(SachunsungStart, AMissingStageBuildsNoBoardAndSpendsNoHeart) {
  SachunsungScreen s(Keys().on_stage(40));
  s.app.frames(30);
  EXPECT_EQ(s.g().phase, "unbuilt");
  EXPECT_TRUE(s.g().g_cards.empty());
  // A spent heart would have been written to this file.
  EXPECT_EQ(s.app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["exists"], false);
}

// Unlike press, touch goes through the camera: on_screen gives the pixel where the card is drawn,
// and the game has to find the card from it.
TEST(SachunsungTouch, ATapOnACardThroughTheCameraSelectsIt) {
  SachunsungScreen s({}, Board{{"1.1", "..."}, {0, 0}});
  s.play();
  s.touch(s.on_screen(2, 0));
  EXPECT_EQ(s.g().sel, 1);
  EXPECT_EQ(s.g().g_sels[0], s.card(2, 0));
  s.app.frames(10);
  // A tap on an empty place drops the selection.
  s.touch({360, 300, 0});  // nothing there
  EXPECT_EQ(s.g().sel, 0);
}

TEST(SachunsungTouch, TheUpperHalfIsNobodysInTheSingleMission) {
  SachunsungScreen s({}, Board{{"1.1"}, {0, 0}});
  s.play();
  Vec3 at = s.on_screen(0, 0);
  // On the 720 by 1280 screen this is the card's point turned half a turn about the middle, which
  // is where player 2 would touch the card in a game for two.
  s.touch({720 - at.x, 1280 - at.y, 0});
  EXPECT_EQ(s.g(0).sel, 0);
  EXPECT_EQ(s.g(1).sel, 0);
}

TEST(SachunsungTouch, ATapOnAnItemSlotBelongsToTheSlotAndKeepsTheSelection) {
  SachunsungScreen s({}, Board{{"1.1"}, {0, 0}});
  s.play();
  s.touch(s.on_screen(0, 0));
  ASSERT_EQ(s.g().sel, 1);
  s.app.frames(10);
  auto slot = s.app.cmd({{"cmd", "project"}, {"object", "g_0/g_buy/i_buy_s_0"}});
  ASSERT_EQ(slot["visible"], true);
  // Were the tap also passed to the board, it would count as one on an empty place and drop the
  // selection.
  s.touch({slot["x"].get<float>(), slot["y"].get<float>(), 0});
  EXPECT_EQ(s.g().sel, 1);
  EXPECT_TRUE(s.rec(0, 0).ani);
}

// The last two arguments of press and match are the board and the player. Both players use board 0
// here, so a card one of them has selected can be taken away by the other.
TEST(SachunsungCoop, ACardTheOtherPlayerTookNoLongerCountsAsTheSelection) {
  SachunsungScreen s(Keys().mode(1), Board{{"1111"}, {0, 0, 0, 0}});
  s.play();
  s.app.frames(1);
  s.press(0, 0, 0, 1);      // player 2 picks a card of the kind dealt four times
  s.match(0, 0, 1, 0, 0, 0);  // and player 1 takes it with its neighbour
  // The earlier pick is gone from the board. If it still counted, this press would be taken as the
  // second card of a match.
  s.press(3, 0, 0, 1);      // player 2's next card of that kind starts a new selection
  EXPECT_EQ(s.g(1).sel, 1);
  EXPECT_EQ(s.g(1).g_sels[0], s.card(3, 0));
  ASSERT_EQ(s.g(0).g_cards.size(), 2u);
  // Player 2 now has column 3 selected, so this press completes the pair and clears the board, and
  // the win shows in player 2's phase.
  s.press(2, 0, 0, 1);
  EXPECT_TRUE(s.g(0).g_cards.empty());
  EXPECT_EQ(s.g(1).phase, "over_win");
}

TEST(SachunsungCoop, PlayerTwoPlaysBoardZeroTurnedTowardsThem) {
  SachunsungScreen s(Keys().mode(1), Board{{"1..1", "11.."}, {3, 3, 4, 4}});
  s.play();
  s.app.frames(1);
  EXPECT_TRUE(s.g(1).user1);
  EXPECT_EQ(s.g(1).phase, "play");
  // Player 2's finger on the mirrored point of the card, in the upper half.
  Vec3 at = s.on_screen(0, 1);
  s.touch({720 - at.x, 1280 - at.y, 0});
  EXPECT_EQ(s.g(1).sel, 1);
  EXPECT_EQ(s.g(1).g_sels[0], s.card(0, 1));
  EXPECT_EQ(s.g(0).sel, 0);
}

// Combo, score and clock are shared in this mode. Player 1's match gives 3, and player 2's, at
// distance 1 but second in the combo, adds 2 for 5 on both sides.
TEST(SachunsungCoop, PlayerTwosMatchRefillsTheSharedClockAndBothShowOneTotal) {
  SachunsungScreen s(Keys().mode(1), Board{{"1..1", "11.."}, {3, 3, 4, 4}});
  s.play();
  s.app.frames(1);
  s.match(0, 0, 3, 0, 0, 0);  // player 1: distance 3
  EXPECT_EQ(s.g(0).score, 3);
  EXPECT_EQ(s.g(1).score, 3);
  s.set_gauge(0.5f);
  s.app.frames(1);
  s.match(0, 1, 1, 1, 0, 1);  // player 2 on board 0: distance 1, the shared combo's second match
  EXPECT_EQ(s.g(1).in_combo, 2);
  EXPECT_EQ(s.g(0).score, 5);
  EXPECT_EQ(s.g(1).score, 5);
  EXPECT_EQ(s.app.find("g_1/t_score")->widget->text, "5");
  EXPECT_EQ(s.app.find("g_0/t_score")->widget->text, "5");
  // The match adds 0.2 to the 0.5 set above; the tolerance covers the clock's loss in the frame
  // between.
  EXPECT_NEAR(s.gauge(0), 0.7f, 0.01f);
  EXPECT_TRUE(s.g(0).g_cards.empty());
  // Player 2 cleared the board: the pair's result still counts as won.
  ASSERT_TRUE(s.run_until("result_win", 5, 1));
  s.app.frames(101);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  // Here 0 is a win for the two together, although it was player 2 who took the last pair.
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

// Equal sizes are asserted first because the loop reads both lists with one index, and more than
// 20 cards make sure that a real board is compared.
TEST(SachunsungVersus, BothBoardsAreDealtAlikeWithTheirOwnHiddenCards) {
  SachunsungScreen s(Keys().mode(2).on_stage(18));
  EXPECT_EQ(s.app.find("Main Camera1"), nullptr);
  auto& a = s.g(0).g_cards;
  auto& b = s.g(1).g_cards;
  ASSERT_EQ(a.size(), b.size());
  ASSERT_GT(a.size(), 20u);
  std::set<std::string> hidden0, hidden1;
  for (size_t i = 0; i < a.size(); ++i) {
    auto* ca = a[i]->get<c_game_sachunsung_card>();
    auto* cb = b[i]->get<c_game_sachunsung_card>();
    EXPECT_EQ(ca->x, cb->x);
    EXPECT_EQ(ca->z, cb->z);
    EXPECT_EQ(ca->type, cb->type);
    if (ca->hidden) hidden0.insert(std::to_string(ca->x) + "," + std::to_string(ca->z));
    if (cb->hidden) hidden1.insert(std::to_string(cb->x) + "," + std::to_string(cb->z));
    // Board 1 is board 0 turned half a turn about the origin.
    EXPECT_FLOAT_EQ(a[i]->world_position().x, -b[i]->world_position().x);
    EXPECT_FLOAT_EQ(a[i]->world_position().z, -b[i]->world_position().z);
  }
  EXPECT_EQ(hidden0.size(), 4u);
  // The places are kept as text in sets, so four entries mean four different cells. Which cells
  // they are must differ between two boards that are otherwise alike.
  EXPECT_EQ(hidden1.size(), 4u);
  EXPECT_NE(hidden0, hidden1);
}

// With two boards, winner holds the index of the winning board, so 1 means player 2 here and not a
// loss.
TEST(SachunsungVersus, TheBoardThatClearsFirstWins) {
  SachunsungScreen s(Keys().mode(2), Board{{"11.11"}, {2, 2, 3, 3}});
  s.play();
  s.match(0, 0, 1, 0, 1);
  s.match(3, 0, 4, 0, 1);
  EXPECT_EQ(s.g(1).phase, "over_win");
  EXPECT_EQ(s.g(0).phase, "play");
  // One frame turns over_win into result_win, and 101 more open the result screen.
  s.app.frames(102);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_EQ(s.prefs().get_int("winner"), 1);
}

TEST(SachunsungVersus, OnlyTheFirstBoardToFinishReports) {
  SachunsungScreen s(Keys().mode(2), Board{{"11"}, {2, 2}});
  s.play();
  s.match(0, 0, 1, 0, 0);
  s.match(0, 0, 1, 0, 1);  // both boards clear in the same frame: board 0 reports, board 1 may not overwrite it
  s.app.frames(102);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  // A report from board 1 as well would leave 1 here.
  EXPECT_EQ(s.prefs().get_int("winner"), 0);
}

// Both boards add to one stored set of letters. Kind 86 is letter 0, the one still missing, and
// board 1 finds it.
TEST(SachunsungVersus, PlayerTwosFifthLetterGrantsTheHeartToo) {
  SachunsungScreen s(Keys().mode(2), Board{{"11.1"}, {5, 5, 86}});
  for (int k : {1, 2, 3, 4}) s.prefs().set_int("sachunsung_heart_" + std::to_string(k), 1);
  s.play();
  s.match(0, 0, 1, 0, 1);
  ASSERT_TRUE(s.run_until("result_win", 200, 1));
  EXPECT_EQ(s.hearts(), 3);
  EXPECT_EQ(s.prefs().get_int("sachunsung_heart_0"), 0);
}

// in_playtime counts hundredths of a second, so 120 frames come to about 200.
TEST(SachunsungRanking, ARankingAttemptWritesItsPlayTime) {
  SachunsungScreen s(Keys().ranking(), Board{{"11"}, {2, 2}});
  s.play();
  s.app.frames(120);  // two seconds at 60 frames a second
  EXPECT_NEAR(s.g().in_playtime, 200, 2);
  // The expected text pads the hundredths to two digits: 200 reads 00:02:00 and 199 reads
  // 00:01:99.
  EXPECT_EQ(s.app.find("g_0/g_playtime/t_playtime")->widget->text, "00:0" + std::to_string(s.g().in_playtime / 100) +
                                                                     ":" + (s.g().in_playtime % 100 < 10 ? "0" : "") +
                                                                     std::to_string(s.g().in_playtime % 100));
  s.match(0, 0, 1, 0);
  // The clock must stop with the match. If it ran on through the 102 frames below, the stored time
  // would be about 170 higher than this one.
  int time = s.g().in_playtime;
  s.app.frames(102);
  EXPECT_EQ(s.app.engine().screen().name(), "result");
  EXPECT_NEAR(s.prefs().get_int("playtime"), time, 2);
}

}  // namespace
}  // namespace pv::test
