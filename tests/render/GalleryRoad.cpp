#include "GalleryRoad.h"

#include <gtest/gtest.h>

#include "platform/online/HouseAdverts.h"

namespace pv::test {

const std::vector<GalleryRoad::Game>& GalleryRoad::games() {
  // The game table's modes: 0 one player on a mission, 1 two together, 2 one against one,
  // 3 two against two, 4 all against all.
  static const std::vector<Game> all = {
      {"zezaduduvo", {0, 1, 2, 3, 4}}, {"dediduvuzev", {0, 2}}, {"jewel", {0, 1, 2}},
      {"sachunsung", {0, 1, 2}},       {"ninja", {0, 1, 2}},    {"duck", {0, 1, 2}},
  };
  return all;
}

GalleryRoad::GalleryRoad(TestApp& app, std::string lang, Frame frame)
    : app_(app), lang_(std::move(lang)), frame_(std::move(frame)) {
  run({{"cmd", "pref_set"}, {"key", "lang"}, {"text", lang_}});
}

void GalleryRoad::frames(int n) {
  for (int i = 0; i < n && !app_.engine().quit_requested(); ++i) frame_(where_);
}

void GalleryRoad::run(const nlohmann::json& command) {
  nlohmann::json answer = app_.cmd(command);
  EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump() << " (" << where_ << ")";
}

void GalleryRoad::press(const std::string& object, int settle) {
  where_ = app_.engine().screen().name() + ", pressed " + object;
  run({{"cmd", "press"}, {"object", object}});
  frames(settle);
}

void GalleryRoad::press_if_shown(const std::string& object, int settle) {
  where_ = app_.engine().screen().name() + ", pressed " + object;
  nlohmann::json answer = app_.cmd({{"cmd", "press"}, {"object", object}});
  if (answer.value("ok", false)) frames(settle);
}

void GalleryRoad::open(const std::string& screen, int settle) {
  where_ = screen;
  run({{"cmd", "open"}, {"screen", screen}});
  frames(settle);
}

void GalleryRoad::tap(float x, float y, int finger) {
  // Points of the 720 × 1280 canvas, wherever the screen is smaller.
  float k = static_cast<float>(app_.engine().input().screen_width()) / 720;
  for (const char* phase : {"began", "ended"}) {
    run({{"cmd", "touch"}, {"id", finger}, {"phase", phase}, {"x", x * k}, {"y", y * k}});
    frames(1);
  }
}

void GalleryRoad::shell() {
  where_ = "launch";
  run({{"cmd", "launch"}});
  frames(30);
  open("main", 40);
  // The language is asked for from the menu.
  const char* choose = lang_ == "Korean" ? "g_setting/b_kor" : "g_setting/b_eng";
  press("b_setting", 20);
  press(choose, 20);
  // An advert for hearts, closed before its end: the menu must show whole again.
  press("b_chanrge", 90);
  if (auto* house = dynamic_cast<HouseAdverts*>(app_.engine().services().ads)) {
    house->close();
    where_ = "main, advert closed";
  }
  frames(40);
  open("login", 40);
  // The on-screen keyboard opens under a field, types, and closes.
  press("b_existid", 15);
  for (const char* key : {"key0/k_8", "key0/k_19", "key0/k_shift", "key0/k_3", "key0/k_del"}) press(key, 6);
  press("key0/i_x", 20);
  press("b_newid", 15);
  press("key0/k_123", 6);
  press("key0/k_5", 6);
  press("key0/i_x", 20);
  press("b_back", 30);
  open("ranking", 40);
  press("b_fame", 20);
  press("b_rank", 20);
  press("b_back", 30);
}

void GalleryRoad::ready_for(const std::string& game, int mode) {
  run({{"cmd", "pref_set"}, {"key", "nametogo"}, {"text", game}});
  run({{"cmd", "pref_set"}, {"key", "gametype"}, {"int", mode}});
  run({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "5,2000"}});
}

void GalleryRoad::result_of(const std::string& game, int settle) {
  // A won stage with a reward, so the panel has something to count up.
  run({{"cmd", "pref_set"}, {"key", "winner"}, {"int", 0}});
  run({{"cmd", "pref_set"}, {"key", game + "_single_reward_coin"}, {"float", 2}});
  run({{"cmd", "pref_set"}, {"key", game + "_single_reward_heart"}, {"int", 1}});
  run({{"cmd", "pref_set"}, {"key", game + "_single_turn"}, {"int", 30}});
  run({{"cmd", "pref_set"}, {"key", game + "_single_turn_last"}, {"int", 10}});
  open("result", settle);
}

void GalleryRoad::game(const Game& game) {
  const std::string name = game.name;
  for (int mode : game.modes) {
    ready_for(name, mode);
    open("game_ready", 40);
    press_if_shown("g_notice/b_notice", 20);  // the ranking notice over the ready screen
    if (mode == 0 || mode == 1) {
      open("mission_ready", 40);
      press("g_stages/b_1", 20);  // the stage's dialog over the grid
      press("g_info/b_info_cancel", 20);
    }
    open("shop", 40);
    const std::string shop = "g_shop0/";
    press(shop + "g_sell/i_sell_s_1", 10);
    press(shop + "b_buy", 15);
    press(shop + "g_sell/i_sell_s_2", 10);  // another item's description over the first's
    press(shop + "i_heart", 20);
    const std::string login = shop + "g_player_login0/";
    press(login + "b_account", 15);
    press(login + "g_form/b_id", 15);
    for (const char* key : {"k_8", "k_19"}) press(login + "g_form/key0/" + key, 6);
    press(login + "g_form/key0/i_x", 15);
    press(login + "g_form/b_form_close", 20);
    open(name + "_game", 20);
    where_ = name + "_game, playing";
    tap(700, 20, 0);  // the start is a tap on each half
    tap(20, 1260, 1);
    frames(150);
    // The back dialog opens over the game and closes again.
    for (const char* step : {"back dialog", "back dialog closed"}) {
      run({{"cmd", "key"}, {"key", "escape"}});
      where_ = name + "_game, " + step;
      frames(30);
    }
    result_of(name, 90);
  }
}

void GalleryRoad::tour(const std::string& game, int settle, const Frame& stood) {
  ready_for(game, 0);
  auto then = [&] { stood(where_); };
  open("main", settle), then();
  open("game_ready", settle), then();
  open("mission_ready", settle), then();
  press("g_stages/b_1", settle), then();
  press("g_info/b_info_cancel", settle), then();
  open("shop", settle), then();
  press("g_shop0/g_sell/i_sell_s_1", settle), then();
  press("g_shop0/g_sell/i_sell_s_2", settle), then();
  open(game + "_game", settle), then();
  result_of(game, settle), then();
  open("login", settle), then();
  press("b_existid", settle), then();
  open("main", settle), then();
}

}  // namespace pv::test
