#pragma once
#include <string>

#include <gtest/gtest.h>

#include "games/duck/c_dagger_duck.h"
#include "games/duck/c_game_duck.h"
#include "games/duck/c_game_duck_block.h"
#include "games/duck/c_game_duck_itemcoll.h"
#include "games/duck/c_game_duck_main.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// The duck game's screen with its real assets, opened after the shell's keys are set.
class DuckScreen {
public:
  struct Keys {
    int gametype = 0;
    std::string item0 = "", item1 = "";
    int tryrank = 0;
    std::string gamedata = "5,0";
  };

  explicit DuckScreen(const Keys& k) {
    PreferenceStore& prefs = *app.engine().services().prefs;
    prefs.set_int("gametype", k.gametype);
    prefs.set_text("item0", k.item0);
    prefs.set_text("item1", k.item1);
    prefs.set_int("tryrank", k.tryrank);
    EXPECT_EQ(app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", k.gamedata}})["ok"], true);
    app.engine().seed(1);
    EXPECT_TRUE(app.engine().open_screen_now("duck_game"));
    app.frames(1);
  }

  c_game_duck& g(int p = 0) { return *app.find("g_" + std::to_string(p))->get<c_game_duck>(); }
  SceneObject& duck(int p = 0) { return *app.find("duck_" + std::to_string(p)); }
  c_game_duck_main& cam(int p = 0) { return *app.find("Main Camera" + std::to_string(p))->get<c_game_duck_main>(); }
  c_game_duck_itemcoll& collector(int p = 0) { return *duck(p).find("itemcoll0")->get<c_game_duck_itemcoll>(); }
  PreferenceStore& prefs() { return *app.engine().services().prefs; }

  // A solid block of player p's world at a world point, growing by `grow`.
  c_game_duck_block& block(int kind, const Vec3& at, int p = 0, int grow = 0) {
    SceneObject* o = g(p).f_makeblock(0, kind);
    o->set_world_position(at);
    auto& b = *o->get<c_game_duck_block>();
    b.f_add(grow);
    return b;
  }
  // A pickup of a given kind at a world point.
  c_game_duck_block& pickup(int kind, const Vec3& at, int p = 0) {
    SceneObject* o = app.engine().instantiate(c_game_duck_block::template_path, at, {}, g(p).g_move);
    auto& b = *o->get<c_game_duck_block>();
    b.f_set_item(p);
    b.in_type_item = kind;
    b.in_score = c_game_duck_block::item_score(kind);
    o->name = "dropitem" + std::to_string(kind);
    return b;
  }
  int count(const std::string& part) {
    int n = 0;
    app.engine().screen().each([&](SceneObject& o) { n += o.name.find(part) != std::string::npos; });
    return n;
  }
  // Keeps player p's world still, with no new columns and no shots of its own (for tests
  // that place their own blocks).
  void still(int p = 0) {
    g(p).in_run_speed = 0;
    g(p).in_run_speed_memory = 0;
    g(p).in_run_value = 0;
    g(p).in_fire_interval = 1 << 30;
  }
  // Holds the duck in the air, away from the ground and the sky.
  void hover(int p = 0, float y = 300) {
    duck(p).position.y = y;
    if (duck(p).body) {
      duck(p).body->velocity = {};
      duck(p).body->gravity = false;
    }
  }

  TestApp app;
};

}  // namespace pv::test
