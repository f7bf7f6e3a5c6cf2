#include "shell/menu/c_main.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/PreferenceStore.h"
#include <algorithm>

#include "kit/language/Label.h"
#include "kit/language/Language.h"
#include "shell/common/c_text.h"
#include "kit/profile/GameProfile.h"
#include "kit/storage/FileNames.h"
#include "kit/storage/GameData.h"
#include "kit/storage/PrefKeys.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

constexpr int kCoinStep = 10;
// The "cannot be opened" line stands long enough to be read, then fades in a second.
constexpr int kLinkInfoHold = 150;
constexpr float kLinkInfoFade = 1.0f / 60;

const char* setting_label(const std::string& lang) { return lang == keys::english ? "English" : "한  글"; }

}  // namespace

c_main::c_main() : hearts_(*this) {
  hearts_.register_fields(fields());
  field("nametogo", nametogo);
  field("g_notice", g_notice);
  field("t_notice_content", t_notice_content);
  field("st_notices", st_notices);
  field("in_coin_s", in_coin_s);
  field("t_coin", t_coin);
  field("in_touch_n", in_touch_n);
  field("g_setting", g_setting);
  field("bo_setting", bo_setting);

  // Each game gets a handler named after it, so a new GameProfile row needs no code here. The
  // lambda keeps its own copy of the name value, not a reference to the loop variable.
  for (const GameProfile& game : GameProfile::all())
    handler(std::string("f_press_") + game.name, [this, name = game.name] { f_press_game(name); });
  handler("press_ads1", [this] {
    if (bo_setting) hearts_.press_ads1();
  });
  handler("f_press_evaluation", [this] { open_link(engine().services().settings.store_link); });
  handler("f_press_other", [this] { open_link(engine().services().settings.web_link); });
  handler("f_press_login", [this] {
    if (bo_setting) engine().open_screen_at_frame_end("login");
  });
  handler("f_press_setting", [this] {
    if (g_setting) g_setting->set_active(true);
  });
  handler("f_press_eng", [this] { f_lang(keys::english); });
  handler("f_press_kor", [this] { f_lang(keys::korean); });

  hearts_.on_reward = [this] {
    if (g_setting) g_setting->set_active(false);
  };
}

void c_main::start() {
  hearts_.id = engine().services().settings.ad_id;
  hearts_.init_adverts();

  std::string lang = prefs().get_text(keys::lang);
  if (!lang.empty()) {
    if (g_setting) g_setting->set_active(false);
    bo_setting = true;
    Label::set(find("t_setting"), setting_label(lang));
    if (lang != keys::english && g_notice) Label::set(g_notice->find("t_notice_title"), "공지사항");
  } else if (g_setting) {
    g_setting->set_active(true);
  }

  prefs().set_text(keys::nametogo, "");

  SceneObject* holder = find("cfile");
  if (!holder) log_line("c_main: no object \"cfile\"; the store goes on the menu's own object");
  cfile = &c_file::on(holder ? *holder : object());
  hearts_.as_heart_plus = find("as_heart_plus");

  // f_start() comes before the loads, and hearts_.load() before the first coins() call, since
  // coins() reads in_gamedata and gives 0 while that is empty.
  cfile->f_start();
  st_notices = cfile->f_load(files::notices, files::notices_initial);
  hearts_.load(*cfile);

  in_coin_s = coins();
  show_coins(in_coin_s);
  prefs().set_int(keys::coin(0), coins());
  prefs().set_int(keys::playtime, 0);

  hearts_.show_ring(false);
  engine().set_time_scale(1);
  hearts_.show_loaded();

  if (g_notice) t_notice_content = g_notice->find("t_notice_content");

  prefs().set_text(keys::win(0), "");
  prefs().set_text(keys::win(1), "");
  prefs().set_int(keys::tryrank, 0);
}

void c_main::update() {
  if (input().key_down("escape") || input().mouse_down(1)) {
    // A desktop asks first, through the back dialog, when the screen has one.
    if (input().is_phone() || !find("back")) {
      engine().quit();
      return;
    }
  }
  if (!bo_setting) return;

  if (hearts_.step() && !nametogo.empty()) changescene();

  if (in_coin_s < coins()) {
    in_coin_s += kCoinStep;
    show_coins(in_coin_s);
  }

  if (!input().is_phone() && input().mouse_down(0)) f_touch();
  if (in_touch_n == 0 && input().touch_count() > 0) f_touch();
  if (in_touch_n > 0) --in_touch_n;
  fade_link_info();
}

bool c_main::wants_frames() const {
  return link_info_fading_ ||
         (bo_setting && (hearts_.heartpoint > 0 || !nametogo.empty() || in_coin_s < coins() || in_touch_n > 0));
}

void c_main::f_lang(const std::string& st) {
  prefs().set_text(keys::lang, st);
  Label::set(find("t_setting"), setting_label(st));
  SceneObject* ctext = find("ctext");
  if (c_text* text = ctext ? ctext->get<c_text>() : nullptr) text->f_start();
  else log_line("c_main: no labeller on \"ctext\"; the labels keep their language");
  if (g_setting) g_setting->set_active(false);
  bo_setting = true;
}

void c_main::changescene() {
  // nametogo is kept on refusal, so update() comes back here next frame.
  if (!hearts_.may_leave()) return;
  prefs().set_text(keys::nametogo, nametogo);
  engine().open_screen_at_frame_end("game_ready");
  nametogo.clear();  // one request: a screen that cannot open is not asked for every frame
}

bool c_main::notice_confirmed(const std::string& date) const {
  return std::find(st_notices.begin(), st_notices.end(), date) != st_notices.end();
}

void c_main::show_notice(const std::string& text) {
  if (g_notice) g_notice->set_active(true);
  Label::set(t_notice_content, text);
}

void c_main::hide_notice() {
  if (g_notice) g_notice->set_active(false);
}

void c_main::confirm_notice(const std::string& date, int hearts, int coins) {
  in_touch_n = 50;  // the confirming tap is not also a tap on the menu
  if (hearts > 0) hearts_.f_heartcount(hearts, 10, 1);
  if (coins > 0 && cfile && hearts_.in_gamedata.size() > GameData::coins) {
    hearts_.in_gamedata[GameData::coins] = GameData::add(hearts_.in_gamedata[GameData::coins], coins);
    GameData::save(*cfile, hearts_.in_gamedata);
  }
  st_notices.push_back(date);
  if (cfile) cfile->f_savecinfo(files::notices, st_notices);
}

void c_main::f_touch() {
  in_coin_s = coins();
  show_coins(in_coin_s);
}

void c_main::f_press_game(const char* game) {
  if (!bo_setting) return;
  // A wait of one step after 20 frames, adding no hearts. Pressing a second game during it swaps
  // the name but does not restart the wait, so the last press wins.
  if (hearts_.heartpoint == 0) hearts_.f_heartcount(1, 20, 0);
  nametogo = game;
}

void c_main::open_link(const std::string& url) {
  if (!bo_setting || engine().open_link(url)) return;
  // Nothing here opens the link: the player is told rather than left waiting.
  SceneObject* info = find("t_link_info");
  Label::set(info, Language::korean(prefs()) ? "이 링크를 열 수 없습니다" : "This link cannot be opened here");
  if (info && info->widget) info->widget->color.a = 1;
  link_info_fading_ = true;
  link_info_hold_ = kLinkInfoHold;
}

void c_main::fade_link_info() {
  if (!link_info_fading_) return;
  if (link_info_hold_ > 0) {
    --link_info_hold_;
    return;
  }
  SceneObject* info = find("t_link_info");
  if (info && info->widget && info->widget->color.a > 0)
    info->widget->color.a = std::max(0.0f, info->widget->color.a - kLinkInfoFade);
  else link_info_fading_ = false;
}

void c_main::show_coins(int shown) { Label::set(t_coin, "Coin: " + std::to_string(shown)); }

int c_main::coins() const {
  // Too short a record counts as no coins instead of being read past its end.
  return hearts_.in_gamedata.size() > GameData::coins ? hearts_.in_gamedata[GameData::coins] : 0;
}

}  // namespace pv
