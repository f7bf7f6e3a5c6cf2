// Ru-Dide-Daze items and disrupters on the real screen: the slots and the panel, each item,
// and disrupters being hit and going off.
#include "sachunsung_screen.h"

#include <algorithm>

#include "games/board/c_game_sachunsung_disrupter.h"

namespace pv::test {
namespace {

using Board = SachunsungScreen::Board;
using Keys = SachunsungScreen::Keys;

// Runs the real screen with chosen items and small fixture boards and checks what items and
// disrupters do to the gauge, the cards and the messages. A test sets the bought items, calls
// play() to get past the show, during which items do nothing, then spends a slot through
// f_sel_buy; items that need a target wait for a card given to f_touch. An empty or spent slot
// shows the picture "rect". played() drains the recorded sounds, so a call sees only those made
// since the last drain.
std::string slot(SachunsungScreen& s, int k, int p = 0) {
  return s.app.find("g_" + std::to_string(p) + "/g_buy/i_buy_s_" + std::to_string(k))->widget->picture;
}

TEST(SachunsungSlots, ShowTheBoughtItemsAndSpendThemOnce) {
  SachunsungScreen s(Keys().items("07", "5"), Board{{"1..1"}, {0, 0}});
  EXPECT_EQ(slot(s, 0), "item/sachunsung/s_item0");
  EXPECT_EQ(slot(s, 1), "item/sachunsung/s_item7");
  EXPECT_EQ(slot(s, 2), "rect");
  EXPECT_EQ(slot(s, 0, 1), "item/sachunsung/s_item5");
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_b_1")->scale.x, 0);
  s.g().f_sel_buy(1);  // during the show: nothing, not even the touch lock
  EXPECT_EQ(slot(s, 1), "item/sachunsung/s_item7");
  s.play();
  s.set_gauge(0.9f);
  s.g().f_sel_buy(1);
  EXPECT_FLOAT_EQ(s.gauge(), 1);  // item 7 fills the time, no further
  EXPECT_EQ(slot(s, 1), "rect");
  EXPECT_EQ(s.app.find("g_0/g_buy/i_buy_b_1")->scale.x, 1);
  EXPECT_EQ(s.g().in_itemtime, 10);
  // The gauge is lowered first because a second use at a full gauge would leave nothing to see.
  s.set_gauge(0.5f);
  s.g().f_sel_buy(1);
  EXPECT_FLOAT_EQ(s.gauge(), 0.5f);  // spent
}

TEST(SachunsungSlots, TheItemButtonsBadgeCountsTheItemsLeftAndGoesWithTheLast) {
  SachunsungScreen s(Keys().items("47", ""), Board{{"1..1"}, {0, 0}});
  auto count = [&](int p) { return s.app.find("g_" + std::to_string(p) + "/t_items_count")->widget->text; };
  auto badge = [&](int p) { return s.app.find("g_" + std::to_string(p) + "/i_items_badge")->active; };
  EXPECT_EQ(count(0), "2");
  EXPECT_FALSE(badge(1)) << "nothing bought, no badge";
  s.play();
  s.g().f_sel_buy(0);
  EXPECT_EQ(count(0), "1");
  s.app.frames(11);
  s.g().f_sel_buy(1);
  EXPECT_FALSE(badge(0));
}

TEST(SachunsungSlots, ThePanelFoldsIntoItsButtonAndOpensAgain) {
  SachunsungScreen s({}, Board{{"1..1"}, {0, 0}});
  SceneObject* panel = s.app.find("g_0/g_buy");
  SceneObject* button = s.app.find("g_0/i_items");
  EXPECT_EQ(button->scale.y, 0);
  // The fixture has already run one frame, so the panel is still fully open after 100 frames and
  // folded by 130.
  s.app.frames(99);
  EXPECT_EQ(panel->scale.y, 1);
  s.app.frames(30);
  EXPECT_EQ(panel->scale.y, 0);
  EXPECT_EQ(button->scale.y, 1);
  EXPECT_EQ(s.g().phase_items, "hide");
  s.g().f_press_items();
  s.app.frames(30);
  EXPECT_EQ(panel->scale.y, 1);
  EXPECT_EQ(button->scale.y, 0);
  EXPECT_EQ(s.g().phase_items, "show");
}

// One time item and what it must leave behind: item 4 adds 0.4, item 7 fills the gauge, items 5
// and 6 leave it alone and start a counter of 400. No frame runs between use and check, so nothing
// has ticked on by itself.
struct TimeItem {
  char item;
  float gauge_after;  // from 0.5
  int slow, stop;
};

TEST(SachunsungItems, TimeItems) {
  for (TimeItem t : {TimeItem{'4', 0.9f, 0, 0}, TimeItem{'5', 0.5f, 400, 0}, TimeItem{'6', 0.5f, 0, 400},
                     TimeItem{'7', 1, 0, 0}}) {
    SachunsungScreen s(Keys().items(std::string(1, t.item)), Board{{"1..1"}, {0, 0}});
    s.play();
    s.set_gauge(0.5f);
    s.g().f_sel_buy(0);
    EXPECT_NEAR(s.gauge(), t.gauge_after, 1e-5) << t.item;
    EXPECT_EQ(s.g().in_slowtime, t.slow) << t.item;
    EXPECT_EQ(s.g().in_stoptime, t.stop) << t.item;
  }
}

TEST(SachunsungItems, PlayerTwosSlowTimeActsOnTheSharedClock) {
  SachunsungScreen s(Keys().mode(1).items("", "56"), Board{{"1..1"}, {0, 0}});
  s.play();
  s.app.frames(1);
  s.g(1).f_sel_buy(0);
  s.g(1).f_sel_buy(1);
  // Player two spends the items, yet the counters are read from board 0, which keeps the clock for
  // both players in this mode.
  EXPECT_EQ(s.g(0).in_slowtime, 400);
  EXPECT_EQ(s.g(0).in_stoptime, 400);
}

TEST(SachunsungItems, TheHintPulsesAPairThatConnects) {
  // Kind 1 at (0, 1) and (2, 1) is walled in and offered first; kind 2 can be joined.
  SachunsungScreen s(Keys().items("00"), Board{{"111", "111", "111", "1.1"}, {10, 11, 12, 1, 13, 1, 14, 15, 16, 2, 2}});
  s.play();
  s.g().f_sel_buy(0);
  EXPECT_TRUE(s.played("s_shine"));
  // Cards are dealt row by row, so the kind 2 pair lies at (0, 3) and (2, 3) with only the empty
  // (1, 3) between. The kind 1 pair would need four bends around the outside.
  EXPECT_TRUE(s.rec(0, 3).ani);
  EXPECT_TRUE(s.rec(2, 3).ani);
  EXPECT_FALSE(s.rec(0, 1).ani);
  EXPECT_EQ(slot(s, 0), "rect");
}

TEST(SachunsungItems, TheHintWithoutAMatchSaysSoAndIsStillSpent) {
  // The only pair, the 4s at (0, 1) and (2, 1), has the 5 between them and full rows above and
  // below, so no line of two bends joins them.
  SachunsungScreen s(Keys().items("0"), Board{{"111", "111", "111"}, {1, 2, 3, 4, 5, 4, 6, 7, 8}});
  s.play();
  s.g().f_sel_buy(0);
  EXPECT_EQ(s.g().message().text(), "No Match");
  EXPECT_EQ(slot(s, 0), "rect");
  SachunsungScreen k(Keys().items("0").lang_korean(), Board{{"111", "111", "111"}, {1, 2, 3, 4, 5, 4, 6, 7, 8}});
  k.play();
  k.g().f_sel_buy(0);
  EXPECT_EQ(k.g().message().text(), "맞는 짝이 없습니다.");
}

TEST(SachunsungItems, RemoveAKindTakesAllFourOrASingleAlone) {
  SachunsungScreen s(Keys().items("11"), Board{{"1111", "1.1.", "11.."}, {7, 8, 7, 84, 7, 7, 9, 9}});
  s.play();
  s.g().f_sel_buy(0);
  // The item works in two steps: f_sel_buy only arms in_item_touch, and the next touch on a card
  // names the kind and disarms it.
  EXPECT_EQ(s.g().in_item_touch, 1);
  EXPECT_EQ(s.g().message().text(), "Touch the card to remove!");
  s.g().f_touch(*s.card(2, 0));
  EXPECT_EQ(s.g().g_cards.size(), 4u);  // the four of kind 7 are gone
  EXPECT_EQ(s.g().in_item_touch, 0);
  EXPECT_EQ(s.g().score, 0);
  s.g().f_sel_buy(1);
  s.g().f_touch(*s.card(3, 0));
  // Kind 84 has a single card, so of the remaining 8, 84, 9 and 9 only that one goes.
  EXPECT_EQ(s.g().g_cards.size(), 3u);
  EXPECT_EQ(s.card(3, 0), nullptr);
  EXPECT_NE(s.card(1, 0), nullptr);
}

TEST(SachunsungItems, ExplodingACornerTakesEveryCardOfTheKindsAroundIt) {
  // Around (0, 0): kinds 1, 2, 3 and 4; kind 4 also lies far off at (4, 2).
  SachunsungScreen s(Keys().items("2"), Board{{"11111", "11111", "11111"}, {1, 2, 9, 9, 1, 3, 4, 2, 5, 5, 6, 6, 3, 7, 4}});
  s.play();
  s.g().f_sel_buy(0);
  EXPECT_EQ(s.g().message().text(), "Touch the card to explode!");
  s.g().f_touch(*s.card(0, 0));
  EXPECT_TRUE(s.played("s_exp4"));
  // Kinds 1 to 4 have two cards each, so eight of the fifteen go; the rest is sorted because only
  // the kinds matter, not their order.
  std::vector<int> left;
  for (SceneObject* o : s.g().g_cards) left.push_back(o->get<c_game_sachunsung_card>()->type);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<int>{5, 5, 6, 6, 7, 9, 9}));
}

TEST(SachunsungItems, TheShuffleKeepsPlacesHiddenCardsAndTheKindsOnTheBoard) {
  std::vector<int> kinds{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
  SachunsungScreen s(Keys().items("3"), Board{{"111111", "111111"}, kinds, 3});
  s.play();
  std::vector<std::string> hidden;
  for (SceneObject* o : s.g().g_cards)
    if (o->get<c_game_sachunsung_card>()->hidden) hidden.push_back(o->name);
  s.g().f_sel_buy(0);
  EXPECT_TRUE(s.played("s_shuffle"));
  std::vector<int> after;
  bool moved = false;
  for (size_t i = 0; i < s.g().g_cards.size(); ++i) {
    auto* c = s.g().g_cards[i]->get<c_game_sachunsung_card>();
    after.push_back(c->type);
    // This relies on g_cards still being in the order of creation, where kinds[i] is what the
    // place held before; one changed place is enough.
    moved |= c->type != kinds[i];
    bool was_hidden = std::find(hidden.begin(), hidden.end(), s.g().g_cards[i]->name) != hidden.end();
    EXPECT_EQ(c->hidden, was_hidden);
    std::string texture = s.g().g_cards[i]->material->texture;
    if (c->hidden) {
      EXPECT_TRUE(texture.ends_with("b_91") || texture.ends_with("b_92") || texture.ends_with("b_93")) << texture;
    } else {
      EXPECT_EQ(texture, "texture/sachunsung/card/b_" + std::to_string(c->type));
    }
  }
  EXPECT_EQ(hidden.size(), 3u);
  EXPECT_TRUE(moved);
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, kinds);
}

// Finds a disrupter of either board by name; null when none is in the scene.
c_game_sachunsung_disrupter* disrupter(SachunsungScreen& s) {
  SceneObject* o = s.app.find("disrupter");
  return o ? o->get<c_game_sachunsung_disrupter>() : nullptr;
}

TEST(SachunsungDisrupters, ComeWhenTheCountdownRunsOutAndCoverACard) {
  SachunsungScreen s({}, Board{{"11", "11"}, {0, 0, 1, 1}, 0, 1});
  s.play();
  s.g().in_n = 3;
  s.app.frames(3);
  auto* d = disrupter(s);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->type, 1);
  EXPECT_EQ(d->p, 0);
  EXPECT_GE(s.g().in_n, 400);
  EXPECT_LE(s.g().in_n, 599);
  EXPECT_EQ(d->object().material->texture, "texture/sachunsung/disrupter/disrupter1_12");
  EXPECT_FLOAT_EQ(d->object().scale.z, 6);  // type 1 stands longer
  EXPECT_FLOAT_EQ(d->object().world_position().y, 5);
  s.app.frames(1);
  EXPECT_TRUE(s.played("s_appear"));
  // A tap at the card under it hits the disrupter.
  SceneObject* covered = nullptr;
  for (SceneObject* c : s.g().g_cards)
    if (std::abs(c->world_position().x - d->object().world_position().x) < 1 &&
        std::abs(c->world_position().z - d->object().world_position().z) < 1)
      covered = c;
  ASSERT_NE(covered, nullptr);
  auto* rec = covered->get<c_game_sachunsung_card>();
  s.app.frames(10);
  // The tap goes through the camera at the card's own screen position, so the screen has to pick
  // the object: energy falls from 12 to 11 and no card is selected.
  s.touch(s.on_screen(rec->x, rec->z));
  EXPECT_EQ(d->energy, 11);
  EXPECT_EQ(s.g().sel, 0);
}

TEST(SachunsungDisrupters, TwelveHitsRemoveItThePictureChangingEverySecondHit) {
  SachunsungScreen s(Keys().items("1"), Board{{"11", "11"}, {0, 0, 1, 1}, 0, 1});
  s.play();
  s.g().f_make_disrupter();
  auto* d = disrupter(s);
  ASSERT_NE(d, nullptr);
  // An item waiting for a card is not spent on a disrupter.
  s.g().f_sel_buy(0);
  s.g().f_touch(d->object());
  EXPECT_EQ(s.g().in_item_touch, 1);
  EXPECT_EQ(d->energy, 12);
  s.g().in_item_touch = 0;
  std::vector<std::string> pictures;
  for (int hit = 1; hit <= 12; ++hit) {
    s.g().f_touch(d->object());
    pictures.push_back(d->object().material->texture);
  }
  // The number in the picture is the energy rounded up to an even value: 11 left still shows 12,
  // 10 shows 10, 9 shows 10 again, and after the tenth hit 2 shows 2.
  EXPECT_EQ(pictures[0], "texture/sachunsung/disrupter/disrupter1_12");
  EXPECT_EQ(pictures[1], "texture/sachunsung/disrupter/disrupter1_10");
  EXPECT_EQ(pictures[2], pictures[1]);
  EXPECT_EQ(pictures[9], "texture/sachunsung/disrupter/disrupter1_2");
  // The last hit only marks the object removed; it leaves the scene with the next frame, so d is
  // read before that frame runs.
  EXPECT_TRUE(d->object().removed());
  EXPECT_TRUE(s.played("s_fire_power2"));
  s.app.frames(1);
  EXPECT_EQ(s.app.find("disrupter"), nullptr);
}

TEST(SachunsungDisrupters, TypeTwoLeftAloneBurnsAQuarterOfItsOwnBoardsTime) {
  SachunsungScreen s(Keys().mode(2), Board{{"11", "11"}, {0, 0, 1, 1}, 0, 2});
  s.play();
  // Long countdowns keep further disrupters from coming during the 401 frames, so just the one
  // made here goes off.
  s.g(0).in_n = s.g(1).in_n = 10000;
  s.g(1).f_make_disrupter();
  ASSERT_NE(disrupter(s), nullptr);
  EXPECT_EQ(disrupter(s)->p, 1);
  s.app.frames(401);
  EXPECT_EQ(s.app.find("disrupter"), nullptr);
  // Both gauges run down over the same frames, so their difference leaves just the quarter burnt
  // from board 1.
  EXPECT_NEAR(s.gauge(0) - s.gauge(1), 0.25f, 1e-4);
}

TEST(SachunsungDisrupters, BurntTimeBelowZeroFailsTheBoard) {
  SachunsungScreen s({}, Board{{"11", "11"}, {0, 0, 1, 1}, 0, 2});
  s.play();
  s.g().in_n = 10000;
  s.g().f_make_disrupter();
  s.set_gauge(0.2f);
  // With the clock stopped, only the disrupter can empty the gauge: 0.2 less the burnt 0.25 falls
  // below zero.
  s.g().fl_time_speed = 0;
  s.app.frames(402);
  EXPECT_EQ(s.g().phase, "result_fail");
}

}  // namespace
}  // namespace pv::test
