#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/jewel/JewelMatch.h"
#include "games/jewel/c_game_jewel.h"
#include "games/jewel/c_game_jewel_card.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// The jewel screen with its real assets, opened after the shell's keys are set.
class JewelScreen {
public:
  struct Keys {
    int gametype = 0;
    int stage = 2;  // stage 3: 7 x 9, four kinds, no blocks
    std::string item0 = "", item1 = "", lang = "";
    int tryrank = 0;
  };

  explicit JewelScreen(const Keys& k) {
    PreferenceStore& prefs = *app.engine().services().prefs;
    prefs.set_int("gametype", k.gametype);
    prefs.set_int("jewel_single_stage", k.stage);
    prefs.set_text("item0", k.item0);
    prefs.set_text("item1", k.item1);
    prefs.set_int("tryrank", k.tryrank);
    if (!k.lang.empty()) prefs.set_text("lang", k.lang);
    app.engine().seed(1);
    EXPECT_TRUE(app.engine().open_screen_now("jewel_game"));
    app.frames(1);  // boards laid out: the show begins
  }

  c_game_jewel& g(int p = 0) { return *app.find("g_" + std::to_string(p))->get<c_game_jewel>(); }
  JewelBoard& board(int p = 0) { return *g(p).board(); }
  c_game_jewel_card& at(int x, int z, int p = 0) { return *dynamic_cast<c_game_jewel_card*>(board(p).g_cardsxy.at(x, z)); }
  PreferenceStore& prefs() { return *app.engine().services().prefs; }

  // Every jewel of board p takes the kind its digit gives, row by row.
  void set_kinds(const std::vector<std::string>& rows, int p = 0) {
    for (int z = 0; z < static_cast<int>(rows.size()); ++z)
      for (int x = 0; x < static_cast<int>(rows[z].size()); ++x) {
        c_game_jewel_card& j = at(x, z, p);
        j.type = rows[z][x] - '0';
        j.f_texture();
      }
  }
  std::vector<std::string> kinds(int p = 0) { return JewelMatch::f_lines(board(p).g_cardsxy, true); }

  void touch(const char* phase, float x, float y, int id = 0) {
    EXPECT_EQ(app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", phase}, {"x", x}, {"y", y}})["ok"], true);
  }
  // A tap where no jewel lies skips the show of the board, once the touch lock of the screen's
  // first ten frames is over.
  void skip_show() {
    app.frames(10);
    touch("began", 700, 120);
    app.frames(1);
    touch("ended", 700, 120);
    app.frames(1);
  }
  nlohmann::json project(const std::string& name) { return app.cmd({{"cmd", "project"}, {"object", name}}); }
  // Puts a finger on the jewel of cell (x, z), moves it by (dx, dy) pixels and lifts it.
  void swipe(int x, int z, float dx, float dy, int p = 0) {
    nlohmann::json at_ = project(at(x, z, p).object().name);
    float px = at_["x"], py = at_["y"];
    touch("began", px, py);
    app.frames(1);
    touch("moved", px + dx / 2, py + dy / 2);
    app.frames(1);
    touch("ended", px + dx, py + dy);
    app.frames(1);
  }
  // Taps item slot k of player p's panel.
  nlohmann::json use_item(int k, int p = 0) {
    return app.cmd({{"cmd", "press"}, {"object", "g_" + std::to_string(p) + "/g_buy/i_buy_s_" + std::to_string(k)}});
  }
  // Waits out the touch lock, then puts a finger down on the jewel of cell (x, z) and lifts it.
  void tap(int x, int z, int p = 0) {
    app.frames(10);
    nlohmann::json at_ = project(at(x, z, p).object().name);
    touch("began", at_["x"], at_["y"]);
    app.frames(1);
    touch("ended", at_["x"], at_["y"]);
    app.frames(1);
  }
  int hearts() {
    std::string content = app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"];
    return std::stoi(content.substr(0, content.find(',')));
  }

  TestApp app;
};

}  // namespace pv::test
