/*
 * Runs one player's shop panel, from choosing items to starting the game. The start step takes the
 * game from the preferences and sets up slots, prices and coins; f_sell then marks an item,
 * f_press_buy puts it in a slot, and f_sel_buy gives it back. A slot's picture is the only record
 * of what it holds, with s_rect meaning empty, and on leaving f_save_item turns the pictures into
 * item numbers for the game. Two panels can be open at once: each keeps its own coins and ready
 * state, and the one that starts the game stores the items of both.
 */
#include "shell/shop/c_game_shop.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameProfile.h"
#include "shell/shop/ShopCatalogue.h"
#include "shell/shop/c_text_shop.h"
#include "kit/storage/FileNames.h"
#include "kit/storage/GameData.h"
#include "kit/storage/PrefKeys.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

// A light card for every item, orange for the one chosen.
constexpr Color kFrameIdle{0.86f, 0.89f, 0.96f, 1};
constexpr Color kFrameSelected{1, 0.5f, 0, 1};
// Ready reads as done: a full green with a tick, never a warning red.
constexpr Color kReadyOff{0.87f, 1, 0.765f, 1};
constexpr Color kReadyOn{0.3f, 0.78f, 0.38f, 1};

}  // namespace

c_game_shop::c_game_shop() {
  field("p", p);
  field("nametogo", nametogo);
  field("in_buy", in_buy);
  field("i_buy_ss", i_buy_ss);
  field("i_buy_fs", i_buy_fs);
  field("i_sell_ss", i_sell_ss);
  field("i_sell_fs", i_sell_fs);
  field("i_sell_sel", i_sell_sel);
  field("i_prices", i_prices);
  field("in_coin", in_coin);
  field("t_coin", t_coin);
  field("t_sell_info", t_sell_info);
  field("t_price", t_price);
  field("i_ready", i_ready);
  field("bo_ready", bo_ready);
  field("k", k);
  field("s_rect", s_rect);
  field("g_convert_heart", g_convert_heart);
  field("st_gamedata", st_gamedata);
  // The number is captured by value, since the handlers run long after the loop variable is gone.
  for (int i = 0; i < ShopCatalogue::items; ++i)
    handler("f_press_sell_" + std::to_string(i), [this, i] { f_sell(i); });
  for (int j = 0; j < ShopCatalogue::max_slots; ++j)
    handler("f_press_buy_" + std::to_string(j), [this, j] { f_sel_buy(j); });
  handler("f_press_buy", [this] { f_press_buy(); });
  handler("f_press_ready", [this] { f_press_ready(); });
  handler("f_press_heart", [this] { f_press_heart(); });
  handler("f_press_ranking", [this] { f_press_ranking(); });
}

// Looks inside the panel first and then in the whole scene, so a part of the panel's own wins over
// a shared one of the same name.
SceneObject* c_game_shop::part(const std::string& name) const {
  SceneObject* own = object().find(name);
  return own ? own : find(name);
}

int c_game_shop::gametype() const { return prefs().get_int(keys::gametype); }

// An item number out of range, such as the -1 for an unrecognised picture, costs 0, so giving such
// a picture back pays nothing.
int c_game_shop::price(int item) const {
  return item >= 0 && item < static_cast<int>(i_prices.size()) ? i_prices[item] : 0;
}

// False also for a missing slot or one without a widget, so callers must test for those separately
// before they treat a slot as filled.
bool c_game_shop::empty_slot(const SceneObject* slot) const {
  return slot && slot->widget && slot->widget->picture == s_rect;
}

void c_game_shop::start() {
  k = Language::korean(prefs());
  if (k) {
    Label::set(object().find("b_ready"), "준비완료");
    Label::set(object().find("b_buy"), "구입");
    Label::set(part("b_ranking"), "도전랭킹!");
  }

  nametogo = prefs().get_text(keys::nametogo);
  // Must be set before collect_slots, which removes every slot from this number on.
  in_buy = ShopCatalogue::bought_slots(nametogo);
  collect_slots();

  // The store object carries both the save file and the item texts; the panel still opens without
  // either.
  SceneObject* store = find("c_file");
  cfile_ = store ? store->get<c_file>() : nullptr;
  ctextshop_ = store ? store->get<c_text_shop>() : nullptr;
  if (cfile_) {
    cfile_->f_start();
    st_gamedata = cfile_->f_load(files::game_data, files::game_data_initial);
  } else {
    log_line("shop: no file store on \"c_file\"; the panel starts with no coins");
  }

  p = Players::contains_one(object().name);
  // Each player's keys work their own panel.
  engine().widgets().key_focus().set_part(p, &object());
  // The ranking button and the cover are shared by the whole screen, so only one panel sets them
  // up.
  if (p == 0) {
    const GameProfile* game = GameProfile::of(nametogo);
    if (!game || !game->score_ranked())
      if (SceneObject* ranking = part("b_ranking")) ranking->set_active(false);
    if (SceneObject* cover = find("i_black")) {
      if (gametype() != modes::single_mission) cover->set_active(false);
      else show_solo_cover(*cover, game);
    }
  }

  // Clears the items left from an earlier match, so leaving without buying does not carry them
  // over.
  prefs().set_text(keys::item(p), "");

  auto prices = ShopCatalogue::prices(nametogo);
  i_prices.assign(prices.begin(), prices.end());
  show_prices();

  t_coin = object().find("t_coin");
  t_sell_info = object().find("t_sell_info");
  t_price = object().find("t_price");
  i_ready = object().find("b_ready");
  // Found once here and kept, since both panels open the same dialog.
  if (!g_convert_heart) g_convert_heart = find("g_convert_heart");
  if (p == 1)
    if (SceneObject* heart = object().find("i_heart")) heart->set_active(false);

  // The coins are read from the saved record; without a file store the panel starts at 0.
  in_coin = cfile_ ? GameData::f_gamedata_convert(st_gamedata)[GameData::coins] : 0;
  // With 100 coins saved, each panel starts with 50, and f_save_data later adds together what the
  // two have left.
  if (gametype() == modes::coop_mission) in_coin /= 2;  // each player spends from half
  // An amount of 0 changes nothing and only writes the label, which needs t_coin from above.
  f_print_coin(0);
}

// Fills the slot and shelf lists so that a position in a list equals the number in the object's
// name. Missing objects are stored as null to keep that match, which is why later code tests each
// entry.
void c_game_shop::collect_slots() {
  SceneObject* buy = object().find("g_buy");
  SceneObject* sell = object().find("g_sell");
  i_buy_ss.clear();
  i_buy_fs.clear();
  for (int j = 0; j < ShopCatalogue::max_slots; ++j) {
    SceneObject* s = buy ? buy->find("i_buy_s_" + std::to_string(j)) : nullptr;
    SceneObject* f = buy ? buy->find("i_buy_f_" + std::to_string(j)) : nullptr;
    // With in_buy at 3, slots 0 to 2 stay and the rest are destroyed, frames included.
    if (j >= in_buy) {
      if (s) engine().destroy(s);
      if (f) engine().destroy(f);
      continue;
    }
    if (!s || !s->widget) log_line("shop: panel \"" + object().name + "\" has no bought slot " + std::to_string(j));
    else s->widget->picture = s_rect;
    i_buy_ss.push_back(s);
    i_buy_fs.push_back(f);
  }
  centre_slots(buy);

  SceneObject* sprites = find("g_sprite");
  SceneObject* game = sprites && !nametogo.empty() ? sprites->find(nametogo) : nullptr;
  if (!game) log_line("shop: the design has no item pictures for game \"" + nametogo + "\"; its row's are shown");
  i_sell_ss.clear();
  i_sell_fs.clear();
  for (int i = 0; i < ShopCatalogue::items; ++i) {
    SceneObject* s = sell ? sell->find("i_sell_s_" + std::to_string(i)) : nullptr;
    SceneObject* picture = game ? game->find(std::to_string(i)) : nullptr;
    // The design's own picture for the item is preferred; otherwise the name comes from the
    // catalogue. Either way item_number must be able to read it back once it is in a slot.
    std::string shown = picture && picture->widget ? picture->widget->picture : ShopCatalogue::picture(nametogo, i);
    if (s && s->widget && !shown.empty()) s->widget->picture = shown;
    i_sell_ss.push_back(s);
    i_sell_fs.push_back(sell ? sell->find("i_sell_f_" + std::to_string(i)) : nullptr);
  }
  // Shrunk out of sight but not destroyed, because the other panel reads the same pictures in its
  // own start.
  if (sprites) sprites->scale = Vec3{0, 0, 0};
}

void c_game_shop::centre_slots(SceneObject* row) {
  // The design places the largest row; a shorter one moves in to stay centred, its tray with it.
  std::vector<SceneObject*> parts;
  for (size_t j = 0; j < i_buy_ss.size(); ++j)
    for (SceneObject* o : {i_buy_ss[j], i_buy_fs[j]})
      if (o) parts.push_back(o);
  if (parts.empty()) return;
  // Tracks the outermost centres and the largest half width over slots and frames alike.
  float left = parts.front()->position.x, right = left, half = 0;
  for (const SceneObject* o : parts) {
    left = std::min(left, o->position.x);
    right = std::max(right, o->position.x);
    if (o->widget) half = std::max(half, o->widget->width / 2);
  }
  // Slots at -200, -100 and 0 have their middle at -100, so all move by 100 to -100, 0 and 100.
  float shift = -(left + right) / 2;
  for (SceneObject* o : parts) o->position.x += shift;
  SceneObject* tray = row ? row->find("i_buy_tray") : nullptr;
  if (tray && tray->widget) {
    // The space the tray leaves above and below a square slot is used at its ends too: height 100
    // and slots 80 wide leave 20, so a row with centres 200 apart gets a tray 300 wide.
    float margin = tray->widget->height - 2 * half;
    tray->position.x = 0;
    tray->widget->width = right - left + 2 * half + margin;
  }
}

void c_game_shop::show_prices() {
  SceneObject* sell = object().find("g_sell");
  for (int i = 0; i < ShopCatalogue::items && sell; ++i)
    Label::set(sell->find("t_sell_price_" + std::to_string(i)), std::to_string(price(i)));
}

void c_game_shop::f_sell(int i) {
  // Once the player is ready the choice is locked, here as in buying and giving back.
  if (bo_ready || i < 0 || i >= ShopCatalogue::items) return;
  // Repaints every frame, so the earlier choice loses its colour without being remembered.
  for (size_t f = 0; f < i_sell_fs.size(); ++f)
    if (i_sell_fs[f] && i_sell_fs[f]->widget)
      i_sell_fs[f]->widget->color = static_cast<int>(f) == i ? kFrameSelected : kFrameIdle;
  Label::set(t_sell_info, ctextshop_ ? ctextshop_->f_item_info(nametogo, i) : nametogo);
  Label::set(t_price, std::to_string(price(i)));
  i_sell_sel = i;
  // The line now describes the item, so f_print_coin no longer has any advice to replace.
  advice_shown_ = false;
}

void c_game_shop::f_press_buy() {
  if (i_sell_sel < 0 || bo_ready) return;
  // A panel with no coins at all is told how to get some; one that merely falls short is told it
  // needs more.
  if (in_coin <= 0) f_print_info(1);
  else if (price(i_sell_sel) < in_coin) f_buy(i_sell_sel);
  else f_print_info(0);
}

// Shows the advice for 0 or 1 and opens the heart dialog with it; any other number just clears the
// line. The flag set at the end lets f_print_coin take the advice away once coins arrive.
void c_game_shop::f_print_info(int n) {
  const char* text = "";
  if (n == 1)
    text = k ? "1인용 플레이로 코인을 획득하거나 하트를 코인으로 변환하세요"
             : "Please Play single mode Or Convert Heart to Coin.";
  else if (n == 0)
    text = k ? "코인이 더 필요합니다." : "Need more coin.";
  if (n == 0 || n == 1) show_heart_dialog();
  Label::set(t_sell_info, text);
  advice_shown_ = n == 0 || n == 1;
}

// Copies the shelf picture into the first empty slot and charges only then, so a full row costs
// nothing. The same item may be bought more than once and takes a slot each time.
void c_game_shop::f_buy(int i) {
  if (i < 0 || i >= static_cast<int>(i_sell_ss.size()) || !i_sell_ss[i] || !i_sell_ss[i]->widget) return;
  for (SceneObject* slot : i_buy_ss) {
    if (!empty_slot(slot)) continue;
    slot->widget->picture = i_sell_ss[i]->widget->picture;
    f_print_coin(-price(i));
    return;
  }
}

void c_game_shop::f_sel_buy(int j) {
  if (bo_ready || j < 0 || j >= static_cast<int>(i_buy_ss.size())) return;
  SceneObject* slot = i_buy_ss[j];
  if (!slot || !slot->widget || empty_slot(slot)) return;
  // The number is read before the slot is emptied, because the picture is all that says what was
  // in it.
  int item = f_convert_itemnumber(slot->widget->picture);
  slot->widget->picture = s_rect;
  // The full price comes back.
  f_print_coin(price(item));
}

// Takes a negative amount for spending and a positive one for coins coming in, and keeps the label
// in step with in_coin.
void c_game_shop::f_print_coin(int a) {
  in_coin = GameData::add(in_coin, a);
  Label::set(t_coin, std::to_string(in_coin));
  // Coins came in (a heart changed, an item given back): the advice to get some is followed,
  // and the line goes back to the chosen item.
  if (a > 0 && advice_shown_) {
    advice_shown_ = false;
    Label::set(t_sell_info, i_sell_sel >= 0 && ctextshop_ ? ctextshop_->f_item_info(nametogo, i_sell_sel) : "");
  }
}

int c_game_shop::f_convert_itemnumber(const std::string& picture) const {
  return ShopCatalogue::item_number(nametogo, picture);
}

// Stores one digit per filled slot in slot order, skipping empty ones: items 3, nothing and 5
// become "35". The format holds only as long as item numbers have a single digit.
void c_game_shop::f_save_item() {
  std::string items;
  for (const SceneObject* slot : i_buy_ss) {
    if (!slot || !slot->widget || empty_slot(slot)) continue;
    int item = f_convert_itemnumber(slot->widget->picture);
    if (item < 0) {
      log_line("shop: picture \"" + slot->widget->picture + "\" is no item of " + nametogo + "; not stored");
      continue;
    }
    items += static_cast<char>('0' + item);
  }
  prefs().set_text(keys::item(p), items);
}

void c_game_shop::f_save_data() {
  if (!cfile_) {
    log_line("shop: no file store; the coins are not saved");
    return;
  }
  // Reads the file afresh and replaces only the coins, so other values saved since start, such as
  // hearts, are not overwritten with old ones.
  std::vector<int> record = GameData::load(*cfile_);
  int coins = in_coin;
  if (gametype() == modes::coop_mission) {
    // Co-operative: what both players have left goes back.
    c_game_shop* mate = Players::other(*this);
    // Panels left with 30 and 45 save 75; a missing partner counts as 0.
    coins = GameData::add(in_coin, mate ? mate->in_coin : 0);
  }
  record[GameData::coins] = coins;
  GameData::save(*cfile_, record);
  st_gamedata = GameData::f_gamedata_convert2(record);
}

void c_game_shop::f_game_start(const std::string& gg) {
  // Either panel may start the game, so the items of both are stored here, before the screen
  // changes at the end of the frame.
  f_save_item();
  if (c_game_shop* mate = Players::other(*this)) mate->f_save_item();
  engine().open_screen_at_frame_end(gg);
}

// Fills the cover for a one-player mission from the game's row; a name without a row is shown as
// it stands.
void c_game_shop::show_solo_cover(SceneObject& cover, const GameProfile* game) {
  if (game && cover.widget) cover.widget->picture = game->cover;
  Label::set(cover.find("t_black"), game ? game->title.in(k) : nametogo);
  // A game ranked by time plays a numbered stage; the others play one endless run.
  bool stages = game && !game->score_ranked();
  // Stages are stored from 0 and shown from 1, so a stored 4 reads "STAGE 5".
  Label::set(cover.find("t_solo_stage"), stages ? "STAGE " + std::to_string(prefs().get_int(keys::single_stage(nametogo)) + 1) : "");
  Label::set(cover.find("t_solo_goal"), stages ? prefs().get_text(keys::single_mission(nametogo)) : "");
}

// The button animates while it waits for a press and stands still with its tick once the player is
// ready.
void c_game_shop::paint_ready(bool ready) {
  if (!i_ready) return;
  if (i_ready->widget) i_ready->widget->color = ready ? kReadyOn : kReadyOff;
  if (i_ready->animator) i_ready->animator->playing = !ready;
  if (SceneObject* tick = i_ready->find("i_ready_tick")) tick->set_active(ready);
}

// In a match the panel that gets ready last finds its partner ready and does the saving and
// starting for both.
void c_game_shop::f_press_ready() {
  if (gametype() == modes::single_mission) {
    f_save_data();
    f_game_start(nametogo + "_game");
  }
  if (bo_ready) {
    // A second press takes the ready state back and unlocks buying again.
    paint_ready(false);
    bo_ready = false;
    return;
  }
  paint_ready(true);
  // Set before the partner is checked, so that whichever panel comes second sees both flags up.
  bo_ready = true;
  c_game_shop* mate = Players::other(*this);
  if (mate && mate->bo_ready) {
    f_save_data();
    f_game_start(nametogo + "_game");
  }
}

void c_game_shop::f_press_heart() { show_heart_dialog(); }

void c_game_shop::show_heart_dialog() {
  // A scene without the dialog just does nothing here, while the advice text still appears.
  if (!g_convert_heart) return;
  // One dialog for both players: it turns to face the panel that opened it.
  g_convert_heart->rotation = object().rotation;
  g_convert_heart->set_active(true);
}

void c_game_shop::f_press_ranking() { f_game_start("ranking"); }

}  // namespace pv
