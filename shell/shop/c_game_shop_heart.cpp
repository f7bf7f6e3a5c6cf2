/*
 * Lets the player spend a heart, either for coins in the shop or to continue a finished game, and
 * earn hearts from a rewarded advert. f_start loads the record and derives the shown count, and it
 * must run before a press is handled, so the accept and charge handlers call it themselves if
 * needed. A press changes and saves the record at once, while the count on screen catches up
 * later: n holds the steps still owed and update() plays them one by one. bo_accept asks update()
 * to close the dialog once those steps and the last flash are over.
 */
#include "shell/shop/c_game_shop_heart.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Players.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "kit/handoff/PlayMode.h"
#include "kit/handoff/HeartDialogGame.h"
#include "shell/shop/c_game_shop.h"
#include "kit/storage/GameData.h"
#include "kit/storage/PrefKeys.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

constexpr int kCoinsPerHeart = 4000;
constexpr int kAdvertHearts = 5;
// One count step takes 10 frames but a flash needs 20 to fade from 1 by 0.05, so in a run of steps
// each flash restarts the one before it.
constexpr int kStepFrames = 10;
constexpr float kFadePerFrame = 0.05f;

bool ends_with(const std::string& s, const std::string& tail) {
  // The size test comes first because the unsigned subtraction would wrap for a string shorter
  // than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

c_game_shop_heart::c_game_shop_heart() : self_(std::make_shared<c_game_shop_heart*>(this)) {
  unscaled = true;  // a game's world stands still behind the continue offer
  field("id", id);
  field("in_gamedata", in_gamedata);
  field("t_heartcount", t_heartcount);
  field("t_heartcount_fx", t_heartcount_fx);
  field("c_hfx", c_hfx);
  field("n", n);
  field("nn", nn);
  field("bo_accept", bo_accept);
  handler("f_press_accept", [this] { f_press_accept(); });
  handler("f_press_cancel", [this] { f_press_cancel(); });
  handler("f_press_charge", [this] { f_press_charge(); });
}

void c_game_shop_heart::start() {
  // A game may already have prepared the dialog before it was first shown.
  if (!loaded_) f_start();
}

bool c_game_shop_heart::in_game() const { return ends_with(screen().name(), "_game"); }

HeartDialogGame* c_game_shop_heart::game() const {
  // The controller is found by interface, so a game may use any class that implements
  // HeartDialogGame; the first match on "g_0" wins.
  if (SceneObject* g0 = find("g_0"))
    for (const auto& b : g0->behaviours())
      if (auto* g = dynamic_cast<HeartDialogGame*>(b.get())) return g;
  log_line("heart dialog: no game controller on \"g_0\" of \"" + screen().name() + "\"");
  return nullptr;
}

// Finds and starts the store on first use and keeps it. A failed lookup is not kept, so the next
// call searches and logs again.
c_file* c_game_shop_heart::file() {
  if (!cfile_) {
    cfile_ = object().get<c_file>();
    if (!cfile_) {
      log_line("heart dialog: no file store on \"" + object().name + "\"; hearts are not saved");
      return nullptr;
    }
    cfile_->f_start();
  }
  return cfile_;
}

void c_game_shop_heart::save() {
  if (c_file* f = file()) GameData::save(*f, in_gamedata);
}

void c_game_shop_heart::f_start() {
  if (id.empty()) id = engine().services().settings.ad_id;
  if (Adverts* ads = engine().services().ads) ads->initialise(id, true);
  t_heartcount = object().find("t_heartcount");
  t_heartcount_fx = object().find("t_heartcount_fx");
  c_file* f = file();
  // Without a store the record still gets both entries, because the code below indexes it
  // unchecked.
  in_gamedata = f ? GameData::load(*f) : std::vector<int>{0, 0};
  int hearts = in_gamedata[GameData::hearts];
  // In the shop one heart stays for the game about to start; a game has spent its own.
  shown_ = hearts - 1 < 0 ? 0 : in_game() ? hearts : hearts - 1;
  n = 0;
  nn = kStepFrames;
  bo_accept = false;
  show_count();
  if (t_heartcount_fx && t_heartcount_fx->widget) {
    Label::set(t_heartcount_fx, std::to_string(shown_));
    // Kept from the first call only, since later calls find the colour already altered by the
    // fade.
    if (!colour_kept_) c_hfx = t_heartcount_fx->widget->color;
    colour_kept_ = true;
    t_heartcount_fx->widget->color.a = 0;
  }
  set_texts(Language::korean(prefs()));
  loaded_ = true;
}

void c_game_shop_heart::set_texts(bool korean) {
  SceneObject* info = object().find("t_info");
  if (in_game())
    Label::set(info, korean ? "하트1개를 사용하여 이어서 하시겠습니까?" : "Use 1HEART to Continue Game?");
  else
    Label::set(info, korean ? "하트1개를 코인4000개로 변환할수 있습니다. 2인모드일 경우 반으로 나눕니다."
                            : "Convert Heart to Coin. It's 4000 per unit. If 2Players Mode, they are applied half.");
  if (!korean) return;  // the English labels are the design's
  Label::set(object().find("b_heartcharge"), "하트충전");
  Label::set(object().find("b_cancel"), "취소");
  Label::set(object().find("b_accept"), "적용");
}

void c_game_shop_heart::show_count() { Label::set(t_heartcount, std::to_string(shown_)); }

void c_game_shop_heart::flash() {
  if (!t_heartcount_fx || !t_heartcount_fx->widget) return;
  Label::set(t_heartcount_fx, std::to_string(shown_));
  t_heartcount_fx->widget->color = c_hfx;
  t_heartcount_fx->widget->color.a = 1;
}

void c_game_shop_heart::f_press_accept() {
  if (!loaded_) f_start();
  // With 3 hearts the shop shows 2 and a game shows 3.
  if (in_game() && bo_accept) return;  // already continued; the dialog closes next frame
  // The count the display is heading for: steps still to run belong to it.
  if (shown_ + n <= 0) {
    Label::set(object().find("t_info"), Language::korean(prefs()) ? "하트가 모자랍니다" : "Charge Heart First");
    f_press_charge();
    return;
  }
  f_accept();
  bo_accept = true;
}

void c_game_shop_heart::f_press_cancel() {
  if (!in_game()) {
    // A pending close belongs to this showing; the next one stays open.
    bo_accept = false;
    object().set_active(false);
    return;
  }
  if (HeartDialogGame* g = game()) g->f_go_result();
}

void c_game_shop_heart::f_press_charge() {
  if (!loaded_) f_start();
  Adverts* ads = engine().services().ads;
  if (!ads || !ads->is_initialised()) return;
  // The advert may end after the dialog is destroyed; lock() then fails and the result is dropped.
  std::weak_ptr<c_game_shop_heart*> weak = self_;
  ads->show([weak](AdResult r) {
    if (auto self = weak.lock()) (*self)->onsoResult(r);
  });
}

void c_game_shop_heart::f_accept() {
  if (in_game()) {
    HeartDialogGame* g = game();
    if (!g) return;  // nothing to continue: the heart stays
    g->f_continue();
  } else {
    // Only the shop branch owes a count step. A game leaves n alone, so its dialog can close on
    // the next update.
    n -= 1;
    in_gamedata[GameData::coins] = GameData::add(in_gamedata[GameData::coins], kCoinsPerHeart);
    // The record gets the full 4000 coins, while in the co-op mission each panel adds 2000 to its
    // own display.
    int share = prefs().get_int(keys::gametype) == modes::coop_mission ? kCoinsPerHeart / 2 : kCoinsPerHeart;
    for (c_game_shop* shop : Players::controllers<c_game_shop>(screen())) shop->f_print_coin(share);
  }
  in_gamedata[GameData::hearts] = GameData::add(in_gamedata[GameData::hearts], -1);
  save();
}

void c_game_shop_heart::onsoResult(AdResult result) {
  if (result != AdResult::finished) return;
  in_gamedata[GameData::hearts] = GameData::add(in_gamedata[GameData::hearts], kAdvertHearts);
  save();
  // Added to n rather than assigned, so steps still owed from an accept are offset: -1 becomes 4.
  n += kAdvertHearts;
}

void c_game_shop_heart::f_heart_add(int k) {
  c_file* f = file();
  if (!f) return;
  // Reloaded first so that coins or hearts saved elsewhere since the last load are not overwritten
  // by an old copy.
  in_gamedata = GameData::load(*f);
  in_gamedata[GameData::hearts] = GameData::add(in_gamedata[GameData::hearts], k);
  save();
}

void c_game_shop_heart::update() {
  // nn runs only while steps are owed, so n = 5 is played out at frames 10, 20, 30, 40 and 50.
  if (n != 0 && --nn <= 0) {
    if (n < 0) {
      ++n;
      --shown_;
    } else {
      --n;
      ++shown_;
    }
    show_count();
    flash();
    nn = kStepFrames;
  }
  Widget* fx = t_heartcount_fx && t_heartcount_fx->widget ? t_heartcount_fx->widget.get() : nullptr;
  if (fx && fx->color.a > 0) {
    // The small threshold turns a rounding remainder into exactly 0; otherwise the closing branch
    // would wait another frame.
    fx->color.a = fx->color.a - kFadePerFrame < 0.001f ? 0 : fx->color.a - kFadePerFrame;
  } else if (bo_accept && n == 0) {
    object().set_active(false);
    bo_accept = false;
  }
}

}  // namespace pv
