/*
 * Drives the shop screen through taps in a headless app and checks what a player sees, plus what
 * is left in the preferences and the game data file. A test writes the game, mode, language and
 * coins, opens the shop, then buys, gives back and presses ready on panel 0 or 1. Coins live in
 * the panels while the shop is open and reach the data file when the game starts, while bought
 * items go to "item0" and "item1" as a string of digits. Further tests cover labels, layout and
 * the way out to the game or ranking screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "shell/shop/ShopCatalogue.h"
#include "shell/shop/c_game_shop.h"
#include "shop_Fixture.h"

namespace pv::test {
namespace {

// GoogleTest builds a new fixture for each test, so preferences and files start fresh there.
// Within one test they carry over from one open() to the next, which is why open() writes every
// setting again.
class ShopPanelTest : public ::testing::Test, public ShopFixture {
protected:
  // The settings are stored before the screen opens because the shop picks up its game, mode,
  // language and coins as it starts. The data record is hearts then coins, so 1000 coins are
  // written as "3,1000".
  void open(const std::string& game, int mode, int coins, const std::string& lang = "eng") {
    prefs().set_text("nametogo", game);
    prefs().set_int("gametype", mode);
    prefs().set_text("lang", lang);
    set_data("3," + std::to_string(coins));
    ASSERT_TRUE(t.engine().open_screen_now("shop"));
  }
  static std::string panel_name(int n) { return "g_shop" + std::to_string(n); }
  // Dereferences the lookup directly, so the shop must be open and n must be 0 or 1.
  c_game_shop& panel(int n) { return *t.find(panel_name(n))->get<c_game_shop>(); }
  std::string in_panel(int n, const std::string& part) { return shown_text(t, panel_name(n) + "/" + part); }
  // Success here means that both taps landed, not that anything was bought. A purchase refused for
  // lack of coins or a full row still passes, and the caller checks the slot or the coins.
  void buy(int n, int item) {
    ASSERT_TRUE(press(panel_name(n) + "/g_sell/i_sell_s_" + std::to_string(item)));
    ASSERT_TRUE(press(panel_name(n) + "/b_buy"));
  }
  void give_back(int n, int slot) { ASSERT_TRUE(press(panel_name(n) + "/g_buy/i_buy_s_" + std::to_string(slot))); }
  void ready(int n) { ASSERT_TRUE(press(panel_name(n) + "/b_ready")); }
  // An empty slot shows the picture "rect". "(gone)" stands for a slot object that does not exist,
  // so a comparison fails with readable text instead of a crash.
  std::string slot_picture(int n, int slot) {
    SceneObject* s = t.find(panel_name(n) + "/g_buy/i_buy_s_" + std::to_string(slot));
    return s ? s->widget->picture : "(gone)";
  }
  bool dialog_shown() { return shown(t, "g_convert_heart"); }
};

// One run of the shop from opening to game start. The last entry of ready_order is the press that
// starts the game, so the list must not be empty.
struct CoinCase {
  const char* name;
  int mode;
  int coins;
  std::vector<std::pair<int, int>> buys;  // panel, item
  std::vector<int> ready_order;
  // The coins on both panels' labels before anything is bought; in co-op this is half the stored
  // amount, rounded down.
  int shown_each;
  int saved;
};

// Co-op splits 1001 into 500 and 500. After buying, 500 - 300 = 200 and 500 - 100 = 400 are added
// up to 600. In versus both panels start from the full 1000 and end with 700 and 900, and the
// panel that pressed ready last decides which of the two is saved.
TEST_F(ShopPanelTest, CoinsAreSavedByMode) {
  // Rozev Azodaver's prices: item 1 costs 100, item 5 costs 300.
  const CoinCase cases[] = {
      {"single: player 1's balance", 0, 1000, {{0, 5}}, {0}, 1000, 700},
      {"co-op: halves, the odd coin is lost", 1, 1001, {}, {0, 1}, 500, 1000},
      {"co-op: what both have left", 1, 1001, {{0, 5}, {1, 1}}, {1, 0}, 500, 600},
      {"versus: the panel whose ready started the game", 2, 1000, {{0, 5}, {1, 1}}, {0, 1}, 1000, 900},
      {"versus: the other order", 2, 1000, {{0, 5}, {1, 1}}, {1, 0}, 1000, 700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open("ninja", c.mode, c.coins);
    EXPECT_EQ(in_panel(0, "t_coin"), std::to_string(c.shown_each));
    EXPECT_EQ(in_panel(1, "t_coin"), std::to_string(c.shown_each));
    for (auto [n, item] : c.buys) buy(n, item);
    // Runs over all presses but the last. Writing i + 1 < size() avoids subtracting from an
    // unsigned size, and single play with its one press skips the loop.
    for (size_t i = 0; i + 1 < c.ready_order.size(); ++i) {
      ready(c.ready_order[i]);
      EXPECT_EQ(data(), "3," + std::to_string(c.coins)) << "one panel ready saves nothing";
    }
    ready(c.ready_order.back());
    EXPECT_EQ(data(), "3," + std::to_string(c.saved));
  }
}

// The balance must be strictly greater than the price: 200 coins do not buy an item for 200, while
// 201 do and leave 1. A refusal changes neither slot nor balance, and opens the heart dialog with
// a hint.
TEST_F(ShopPanelTest, AnItemCostsMoreThanItsPrice) {
  open("sachunsung", 0, 200);  // item 0 costs 200
  buy(0, 0);
  EXPECT_EQ(slot_picture(0, 0), "rect") << "exactly the price is not enough";
  EXPECT_EQ(panel(0).in_coin, 200);
  EXPECT_TRUE(dialog_shown());
  EXPECT_EQ(in_panel(0, "t_sell_info"), "Need more coin.");

  open("sachunsung", 0, 201);
  buy(0, 0);
  EXPECT_EQ(slot_picture(0, 0), "item/sachunsung/item0");
  EXPECT_EQ(in_panel(0, "t_coin"), "1");
  EXPECT_FALSE(dialog_shown());
}

// Two different hints are told apart by the balance. With 0 coins the player is sent to single
// play or the heart exchange, while 100 coins, still too few for this item, give the shorter
// request for more.
TEST_F(ShopPanelTest, NoCoinsAtAllPointToSinglePlayOrTheHeartExchange) {
  open("jewel", 0, 0);
  buy(0, 5);
  EXPECT_TRUE(dialog_shown());
  EXPECT_EQ(in_panel(0, "t_sell_info"), "Please Play single mode Or Convert Heart to Coin.");
  open("jewel", 0, 0, "Korean");
  buy(0, 5);
  EXPECT_EQ(in_panel(0, "t_sell_info"), "1인용 플레이로 코인을 획득하거나 하트를 코인으로 변환하세요");
  open("jewel", 0, 100, "Korean");
  buy(0, 5);
  EXPECT_EQ(in_panel(0, "t_sell_info"), "코인이 더 필요합니다.");
}

// The exchange must update the open panel as well: the balance goes from 0 to 4000 and the advice
// gives way to the description of item 5, which stays selected. The second purchase then succeeds.
TEST_F(ShopPanelTest, TheAdviceToGetCoinsClearsOnceCoinsComeIn) {
  open("jewel", 0, 0);
  buy(0, 5);
  ASSERT_EQ(in_panel(0, "t_sell_info"), "Please Play single mode Or Convert Heart to Coin.");
  ASSERT_TRUE(dialog_shown());
  ASSERT_TRUE(press("g_convert_heart/b_accept"));  // a heart becomes 4000 coins
  EXPECT_EQ(panel(0).in_coin, 4000);
  EXPECT_EQ(in_panel(0, "t_sell_info"), "Destroy the same kind of jewel.") << "back to the chosen item";
  buy(0, 5);
  EXPECT_EQ(slot_picture(0, 0), "item/jewel/item5");
}

// Starts with 0 coins on purpose. Any attempted purchase would bring up the dialog and a hint, so
// their absence shows that the missing selection ends the tap first.
TEST_F(ShopPanelTest, BuyingWithoutASelectionDoesNothing) {
  open("ninja", 0, 0);
  ASSERT_TRUE(press("g_shop0/b_buy"));
  EXPECT_FALSE(dialog_shown());
  EXPECT_EQ(in_panel(0, "t_sell_info"), "");
}

TEST_F(ShopPanelTest, CardAndJewelBoardsHaveSixSlotsAndFullSlotsCostNothing) {
  for (const char* game : {"sachunsung", "jewel"}) {
    SCOPED_TRACE(game);
    open(game, 0, 100000);
    EXPECT_EQ(panel(0).in_buy, 6);
    EXPECT_EQ(panel(0).i_buy_ss.size(), 6u);
    // Slots 6 to 9 must be absent from the scene, not just hidden. The picture is looked up on one
    // panel and the frame on the other, so both panels and both kinds of object are touched.
    for (int j = 6; j < 10; ++j) {
      EXPECT_EQ(t.find("g_shop0/g_buy/i_buy_s_" + std::to_string(j)), nullptr) << j;
      EXPECT_EQ(t.find("g_shop1/g_buy/i_buy_f_" + std::to_string(j)), nullptr) << j;
    }
    // The price is read from the catalogue because the two games in this loop need not charge the
    // same for item 5.
    int price = ShopCatalogue::prices(game)[5];
    for (int i = 0; i < 6; ++i) buy(0, 5);
    EXPECT_EQ(panel(0).in_coin, 100000 - 6 * price);
    buy(0, 5);
    EXPECT_EQ(panel(0).in_coin, 100000 - 6 * price) << "a full row takes no coins";
    ready(0);
    // The stored string has one digit per filled slot, so six copies of item 5 become six fives.
    EXPECT_EQ(prefs().get_text("item0"), "555555");
  }
  for (const char* game : {"zezaduduvo", "dediduvuzev", "ninja", "duck"}) {
    open(game, 2, 0);
    EXPECT_EQ(panel(1).i_buy_ss.size(), 10u) << game;
    EXPECT_NE(t.find("g_shop1/g_buy/i_buy_s_9"), nullptr) << game;
  }
}

// The balance runs 1000, 900, 700, 400. Emptying slot 1 returns the 200 for item 3, giving 600,
// and item 7 for 400 then leaves 200. The slots hold 1, 7 and 5 in that order, so the stored
// string follows slot position and not the order of buying.
TEST_F(ShopPanelTest, GivingBackRefundsAndTheStoredItemsFollowTheSlots) {
  open("ninja", 0, 1000);
  // Set after the shop has opened, so that the clearing seen at the end cannot come from the
  // opening itself.
  prefs().set_text("item1", "777");
  buy(0, 1);  // 100
  buy(0, 3);  // 200
  buy(0, 5);  // 300
  EXPECT_EQ(panel(0).in_coin, 400);
  give_back(0, 1);
  EXPECT_EQ(slot_picture(0, 1), "rect");
  EXPECT_EQ(panel(0).in_coin, 600);
  give_back(0, 1);
  EXPECT_EQ(panel(0).in_coin, 600) << "an empty slot gives nothing back";
  buy(0, 7);  // 400, into the first empty slot
  EXPECT_EQ(slot_picture(0, 1), "item/ninja/item7");
  ready(0);
  EXPECT_EQ(prefs().get_text("item0"), "175");
  EXPECT_EQ(prefs().get_text("item1"), "") << "the shop clears the other player's items too";
  EXPECT_EQ(data(), "3,200");
}

// Duck's picture names do not carry their item numbers: "item7" is item 3 and "missilb5" is item
// 2. The number has to come from the catalogue's own mapping, with or without the folder in front.
TEST_F(ShopPanelTest, DuckPicturesGiveTheirItemNumbers) {
  const char* pictures[] = {"s_item0", "s_item1", "missilb5", "item7", "missilb7", "s_item5", "s_item6", "s_item7"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(ShopCatalogue::item_number("duck", pictures[i]), i) << pictures[i];
    EXPECT_EQ(ShopCatalogue::item_number("duck", std::string("item/duck/") + pictures[i]), i) << pictures[i];
  }
  // No duck item uses this picture, so the trailing 3 must not be taken for a number; -1 means
  // that the picture names no item.
  EXPECT_EQ(ShopCatalogue::item_number("duck", "item/duck/item3"), -1);
  EXPECT_EQ(ShopCatalogue::item_number("ninja", "item/ninja/item7"), 7);
  EXPECT_EQ(ShopCatalogue::item_number("ninja", "rect"), -1);

  // The same mapping seen through the panel. Item 3 shows "item7" yet costs and refunds 200, and
  // after buying 3 and 7 the stored string is "37" rather than the digits in the picture names.
  open("duck", 0, 1000);
  buy(0, 3);
  EXPECT_EQ(slot_picture(0, 0), "item/duck/item7");
  EXPECT_EQ(panel(0).in_coin, 800);
  give_back(0, 0);
  EXPECT_EQ(panel(0).in_coin, 1000);
  buy(0, 3);
  buy(0, 7);
  ready(0);
  EXPECT_EQ(prefs().get_text("item0"), "37");
}

// Versus mode is needed here: one ready panel does not start the game, so the same panel can be
// pressed again to unlock it.
TEST_F(ShopPanelTest, ReadyLocksThePanelUntilPressedAgain) {
  open("ninja", 2, 1000);
  buy(0, 1);
  ready(0);
  c_game_shop& p0 = panel(0);
  EXPECT_TRUE(p0.bo_ready);
  EXPECT_EQ(p0.i_ready->widget->color, (Color{0.3f, 0.78f, 0.38f, 1})) << "a green that says done";
  EXPECT_TRUE(shown(t, "g_shop0/b_ready/i_ready_tick"));
  EXPECT_FALSE(p0.i_ready->animator->playing);
  // The tap itself still lands, which press() confirms; it is the panel that ignores it while
  // bo_ready is set.
  ASSERT_TRUE(press("g_shop0/g_sell/i_sell_s_2"));
  EXPECT_EQ(p0.i_sell_sel, 1) << "no new selection while ready";
  ASSERT_TRUE(press("g_shop0/b_buy"));
  give_back(0, 0);
  EXPECT_EQ(p0.in_coin, 900) << "neither buying nor giving back while ready";

  ready(0);
  EXPECT_FALSE(p0.bo_ready);
  EXPECT_EQ(p0.i_ready->widget->color, (Color{0.87f, 1, 0.765f, 1}));
  EXPECT_FALSE(shown(t, "g_shop0/b_ready/i_ready_tick"));
  EXPECT_TRUE(p0.i_ready->animator->playing);
  give_back(0, 0);
  EXPECT_EQ(p0.in_coin, 1000);
  // Ready was pressed and withdrawn on one panel only, so no game started and the file still holds
  // the opening balance.
  EXPECT_EQ(data(), "3,1000");
}

TEST_F(ShopPanelTest, SellingShowsTheDescriptionAndPriceAndMarksTheFrame) {
  open("dediduvuzev", 2, 0);
  ASSERT_TRUE(press("g_shop1/g_sell/i_sell_s_6"));
  EXPECT_EQ(in_panel(1, "t_sell_info"), "When you press the button, the laser drops out of the sky.");
  EXPECT_EQ(in_panel(1, "t_price"), "350");
  // Exactly one frame is orange, the selected one, and the other seven keep the plain colour.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(panel(1).i_sell_fs[i]->widget->color, i == 6 ? (Color{1, 0.5f, 0, 1}) : (Color{0.86f, 0.89f, 0.96f, 1}))
        << i;
  // -1 means that nothing is selected.
  EXPECT_EQ(panel(0).i_sell_sel, -1) << "each panel has its own selection";

  open("zezaduduvo", 2, 0, "Korean");
  ASSERT_TRUE(press("g_shop0/g_sell/i_sell_s_7"));
  EXPECT_EQ(in_panel(0, "t_sell_info"), "강력한 레이저 발사.");
  EXPECT_EQ(in_panel(0, "t_price"), "500");
  // Items run from 0 to 7, so 8 is out of range and the text falls back to the game's name.
  EXPECT_EQ(ShopCatalogue::description("zezaduduvo", 8, false), "zezaduduvo");
  EXPECT_EQ(ShopCatalogue::description("", 0, true), "");
}

TEST_F(ShopPanelTest, EveryCardShowsItsPriceBeforeATap) {
  for (const char* game : {"jewel", "zezaduduvo"}) {
    open(game, 2, 0);
    auto prices = ShopCatalogue::prices(game);
    for (int n : {0, 1})
      for (int i = 0; i < 8; ++i)
        EXPECT_EQ(in_panel(n, "g_sell/t_sell_price_" + std::to_string(i)), std::to_string(prices[i])) << game << i;
    // This taps the card's frame, while buy() taps the picture inside it; both must select the
    // item.
    ASSERT_TRUE(press("g_shop0/g_sell/i_sell_f_3")) << "the whole card takes the tap";
    EXPECT_EQ(panel(0).i_sell_sel, 3);
  }
}

TEST_F(ShopPanelTest, CataloguePicturesComeFromThePictureStore) {
  open("duck", 0, 0);
  EXPECT_EQ(panel(0).i_sell_ss[2]->widget->picture, "item/duck/missilb5");
  EXPECT_EQ(panel(1).i_sell_ss[7]->widget->picture, "item/duck/s_item7");
  // The picture store stays in the scene so that its pictures can be looked up, and its zero scale
  // keeps it from being seen.
  EXPECT_EQ(t.find("g_sprite")->scale, (Vec3{0, 0, 0}));
}

// ranking and cover say whether "b_ranking" and "i_black" are visible right after opening.
struct StartCase {
  const char* game;
  int mode;
  bool ranking, cover;
};

// The ranking button depends on the game and the cover on the mode. Old items are planted before
// each opening because the shop must start by emptying them, or a past purchase would carry into
// the next game.
TEST_F(ShopPanelTest, StartShowsOnlyWhatThisGameAndModeOffer) {
  const StartCase cases[] = {
      {"ninja", 0, true, true}, {"duck", 2, true, false}, {"jewel", 0, false, true}, {"dediduvuzev", 1, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.game) + " mode " + std::to_string(c.mode));
    prefs().set_text("item0", "12");
    open(c.game, c.mode, 0);
    EXPECT_EQ(shown(t, "b_ranking"), c.ranking);
    EXPECT_EQ(shown(t, "i_black"), c.cover) << "player 2's half is covered in single play";
    EXPECT_TRUE(shown(t, "g_shop0/i_heart"));
    EXPECT_FALSE(shown(t, "g_shop1/i_heart")) << "one heart button, player 1's";
    EXPECT_EQ(prefs().get_text("item0"), "");
    EXPECT_EQ(panel(1).p, 1);
  }
}

// The stage is stored counting from 0, so 2 is shown as "STAGE 3". The title follows the language,
// while the mission is shown just as it was stored, even in Korean.
TEST_F(ShopPanelTest, InSinglePlayTheUnusedPanelIsACoverWithTheGamesTitleStageAndMission) {
  prefs().set_int("zezaduduvo_single_stage", 2);
  prefs().set_text("zezaduduvo_single_mission", "Destroy 4 Tanks.");
  open("zezaduduvo", 0, 0, "Korean");
  SceneObject* cover = t.find("i_black");
  EXPECT_EQ(cover->widget->picture, "hud/cover_4");
  EXPECT_EQ(cover->widget->color.a, 1) << "the panel behind does not show through";
  EXPECT_EQ(shown_text(t, "i_black/g_solo/t_black"), "탱크배틀");
  EXPECT_EQ(shown_text(t, "i_black/g_solo/t_solo_stage"), "STAGE 3");
  EXPECT_EQ(shown_text(t, "i_black/g_solo/t_solo_goal"), "Destroy 4 Tanks.");

  open("duck", 0, 0);  // one endless run: no stage
  EXPECT_EQ(shown_text(t, "i_black/g_solo/t_black"), "Zevudo Dera");
  EXPECT_EQ(shown_text(t, "i_black/g_solo/t_solo_stage"), "");
}

// A widget's rectangle in its panel's own frame (the panels are plain copies, one turned).
struct PanelRect {
  std::string name;
  // Edges in scene units with y pointing up, so top is greater than bottom.
  float left, right, bottom, top;
};

// Adds up the positions from the object to just below the panel. The panel's own position and turn
// are left out, so both panels give comparable numbers. Scale and rotation in between are not
// applied, so the result holds for parts that have neither.
PanelRect rect_in_panel(const SceneObject& o, const SceneObject& panel) {
  Vec3 at{0, 0, 0};
  for (const SceneObject* p = &o; p && p != &panel; p = p->parent()) at = at + p->position;
  float w = o.widget->width / 2, h = o.widget->height / 2;
  return {o.name, at.x - w, at.x + w, at.y - h, at.y + h};
}

// Strict comparisons, so parts that merely touch do not overlap: 0 to 10 beside 10 to 20 is
// allowed.
bool overlap(const PanelRect& a, const PanelRect& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

// Collects the panel's direct children with a widget, except the background "i_panel", and adds
// the sell and buy frames, which sit deeper in their groups. Each pair is then compared once.
TEST_F(ShopPanelTest, ThePartsOfAPanelKeepClearOfEachOther) {
  for (const char* game : {"duck", "jewel"})
  for (int n : {0, 1}) {
    open(game, 2, 0);
    SCOPED_TRACE(std::string(game) + " " + panel_name(n));
    SceneObject& shop = *t.find(panel_name(n));
    std::vector<PanelRect> parts;
    for (const auto& c : shop.children())
      if (c->widget && c->name != "i_panel") parts.push_back(rect_in_panel(*c, shop));
    for (const auto* frames : {&panel(n).i_sell_fs, &panel(n).i_buy_fs})
      for (const SceneObject* f : *frames) parts.push_back(rect_in_panel(*f, shop));
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(overlap(parts[i], parts[j])) << parts[i].name << " and " << parts[j].name;
    PanelRect inside = rect_in_panel(*shop.find("i_panel"), shop);
    for (const PanelRect& r : parts) {
      SceneObject* o = shop.find(r.name);
      // Texts and item frames must stay 15 units inside the left and right edges. Other parts are
      // exempt from this margin but not from the overlap check.
      bool kept_in = o && (o->widget->kind == WidgetKind::text || r.name.rfind("i_buy_f_", 0) == 0 ||
                           r.name.rfind("i_sell_f_", 0) == 0);
      if (!kept_in) continue;
      EXPECT_TRUE(r.left >= inside.left + 15 && r.right <= inside.right - 15) << r.name << " reaches the border";
    }
    // The bought row stands centred in the panel, its tray around it.
    const auto& slots = panel(n).i_buy_fs;
    PanelRect first = rect_in_panel(*slots.front(), shop), last = rect_in_panel(*slots.back(), shop);
    // The panel's origin is its middle, so a centred row has opposite outer edges, such as -200
    // and 200, which add up to 0.
    EXPECT_NEAR(first.left + last.right, 0, 0.5f);
    PanelRect tray = rect_in_panel(*shop.find("i_buy_tray"), shop);
    EXPECT_TRUE(tray.left < first.left && tray.right > last.right && tray.left >= inside.left + 15) << game;
  }
}

TEST_F(ShopPanelTest, KoreanLabels) {
  open("duck", 2, 0, "Korean");
  EXPECT_EQ(in_panel(0, "b_ready"), "준비완료");
  EXPECT_EQ(in_panel(1, "b_buy"), "구입");
  EXPECT_EQ(shown_text(t, "b_ranking"), "도전랭킹!");
  EXPECT_TRUE(panel(0).k);
}

// The assets hold no game screens, so the start fails after the shop has done its part. Item 4
// costs 150, and 1000 - 150 = 850 is already in the file.
TEST_F(ShopPanelTest, AMissingGameScreenLeavesTheShopWhereItIs) {
  open("sachunsung", 0, 1000);
  buy(0, 4);
  ready(0);
  t.frames(1);
  EXPECT_EQ(screen(), "shop");
  EXPECT_TRUE(logged(t, "sachunsung_game"));
  EXPECT_EQ(prefs().get_text("item0"), "4") << "items and coins are saved before the game is asked for";
  EXPECT_EQ(data(), "3,850");
}

TEST_F(ShopPanelTest, BothReadyOpensTheGameScreen) {
  // A screen with a single named object is enough for the change to succeed. It is added before
  // the game is asked for.
  assets.screen("jewel_game", {{{"name", "stand_in"}}});
  open("jewel", 2, 1000);
  ready(1);
  t.frames(1);
  EXPECT_EQ(screen(), "shop");
  ready(0);
  t.frames(1);
  EXPECT_EQ(screen(), "jewel_game");
}

// Neither panel is ready here: leaving by the ranking button must store the items on its own.
TEST_F(ShopPanelTest, TheRankingButtonStoresBothPlayersItemsAndLeaves) {
  assets.screen("ranking", {{{"name", "stand_in"}}});
  open("duck", 2, 1000);
  buy(0, 0);
  buy(1, 1);
  ASSERT_TRUE(press("b_ranking"));
  t.frames(1);
  EXPECT_EQ(screen(), "ranking");
  EXPECT_EQ(prefs().get_text("item0"), "0");
  EXPECT_EQ(prefs().get_text("item1"), "1");
}

}  // namespace
}  // namespace pv::test
