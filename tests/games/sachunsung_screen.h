#pragma once
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/sachunsung/c_game_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung_card.h"
#include "platform/engine/Audio.h"
#include "platform/engine/CameraMath.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// The Ru-Dide-Daze screen with its real assets, opened after the shell's keys are set. A
// fixture board may replace the stage's grid and deal: `rows` hold "1" for a card, and
// `kinds` give the cards their kinds in the order of creation (row by row).
class SachunsungScreen {
public:
  struct Keys {
    int gametype = 0;
    int stage = 0;
    std::string item0, item1, lang;
    int tryrank = 0;
    Keys& mode(int g) { gametype = g; return *this; }
    Keys& on_stage(int n) { stage = n; return *this; }
    Keys& items(std::string a, std::string b = "") { item0 = std::move(a); item1 = std::move(b); return *this; }
    Keys& ranking() { tryrank = 1; return *this; }
    Keys& lang_korean() { lang = "Korean"; return *this; }
  };
  struct Board {
    std::vector<std::string> rows;
    std::vector<int> kinds;
    int hidden = 0;
    int disrupter = 0;
  };

  explicit SachunsungScreen(const Keys& k, const std::optional<Board>& board = std::nullopt) {
    prefs().set_int("gametype", k.gametype);
    prefs().set_int("sachunsung_single_stage", k.stage);
    prefs().set_text("item0", k.item0);
    prefs().set_text("item1", k.item1);
    prefs().set_int("tryrank", k.tryrank);
    prefs().set_text("nametogo", "sachunsung");
    if (!k.lang.empty()) prefs().set_text("lang", k.lang);
    app.engine().seed(1);
    EXPECT_TRUE(app.engine().open_screen_now("sachunsung_game"));
    if (board)
      for (int p = 0; p < 2; ++p)
        if (!g(p).user1) lay(g(p), *board);
    app.frames(1);  // boards laid out: the show begins
    sounds();
  }

  c_game_sachunsung& g(int p = 0) { return *app.find("g_" + std::to_string(p))->get<c_game_sachunsung>(); }
  SceneObject* card(int x, int z, int p = 0) {
    return app.find("card" + std::to_string(p) + "_" + std::to_string(x) + "_" + std::to_string(z));
  }
  c_game_sachunsung_card& rec(int x, int z, int p = 0) { return *card(x, z, p)->get<c_game_sachunsung_card>(); }
  PreferenceStore& prefs() { return *app.engine().services().prefs; }

  // Waits out the touch lock of the first frames and taps an empty corner of each board: the
  // show is skipped and play begins.
  void play() {
    app.frames(10);
    g(0).f_touchstart({700, 20, 0});
    if (!g(1).user1) g(1).f_touchstart({20, 1260, 0});
    app.frames(1);
    ASSERT_EQ(g(0).phase, "play");
  }
  // A touch on card (x, z) of board p as player `by` makes it.
  void press(int x, int z, int p = 0, int by = -1) { g(by < 0 ? p : by).f_presscard(card(x, z, p)); }
  void match(int x0, int z0, int x1, int z1, int p = 0, int by = -1) {
    press(x0, z0, p, by);
    press(x1, z1, p, by);
  }

  float gauge(int p = 0) { return app.find("g_" + std::to_string(p) + "/i_time")->scale.x; }
  void set_gauge(float x, int p = 0) { app.find("g_" + std::to_string(p) + "/i_time")->scale.x = x; }
  std::vector<std::string> sounds() { return app.app().recorded_audio()->drain(); }
  bool played(const std::string& clip) {
    auto s = sounds();
    return std::find(s.begin(), s.end(), "wav/" + clip) != s.end();
  }
  int hearts() {
    std::string content = app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"];
    return std::stoi(content.substr(0, content.find(',')));
  }
  // Where card (x, z) of board p appears through the main camera, in screen pixels.
  Vec3 on_screen(int x, int z, int p = 0) {
    SceneObject* cam = app.find("Main Camera");
    float px = 0, py = 0;
    EXPECT_TRUE(CameraMath(*cam, 720, 1280).project(card(x, z, p)->world_position(), px, py));
    return {px, py, 0};
  }
  void touch(const Vec3& at) {
    app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "began"}, {"x", at.x}, {"y", at.y}});
    app.frames(1);
    app.cmd({{"cmd", "touch"}, {"id", 0}, {"phase", "ended"}, {"x", at.x}, {"y", at.y}});
    app.frames(1);
  }
  // Runs frames until board p's phase is `phase`, at most `limit`; false if it never was.
  bool run_until(const std::string& phase, int limit, int p = 0) {
    for (int i = 0; i < limit; ++i) {
      if (g(p).phase == phase) return true;
      app.frames(1);
    }
    return g(p).phase == phase;
  }

  TestApp app;

private:
  static void lay(c_game_sachunsung& c, const Board& b) {
    c.txts.clear();
    for (size_t z = 0; z < b.rows.size(); ++z) c.txts.push_back(b.rows[z] + (z + 1 < b.rows.size() ? "\r" : ""));
    c.in_x_num = static_cast<int>(b.rows[0].size()) + 1;
    c.in_z_num = static_cast<int>(b.rows.size());
    c.in_cardcount = static_cast<int>(b.kinds.size());
    c.cards = b.kinds;
    c.count_hidden = b.hidden;
    c.in_disrupter = b.disrupter;
  }
};

}  // namespace pv::test
