#pragma once
#include <string>

#include <gtest/gtest.h>

#include "games/zezaduduvo/c_bullet.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo_cube.h"
#include "games/zezaduduvo/c_game_zezaduduvo_item.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// The tank battle's screen with its real assets, opened after the shell's keys are set.
class ZezaScreen {
public:
  struct Keys {
    int gametype = 2;
    std::string item0 = "", item1 = "";
    int ladybug_max = 0, tank_max = 0;  // no spawns unless a test asks
    int ladybug_goal = -1, tank_goal = -1;
    int bullet = 0;
    int tryrank = 0;
    bool dev_keys = false;
    unsigned seed = 1;
    std::string assets = PARVELLO_ASSETS_DIR;
  };

  explicit ZezaScreen(const Keys& k) : app(k.assets) {
    PreferenceStore& prefs = *app.engine().services().prefs;
    prefs.set_int("gametype", k.gametype);
    prefs.set_text("item0", k.item0);
    prefs.set_text("item1", k.item1);
    prefs.set_int("tryrank", k.tryrank);
    prefs.set_int("zezaduduvo_single_ladybug_max", k.ladybug_max);
    prefs.set_int("zezaduduvo_single_tank_max", k.tank_max);
    prefs.set_int("zezaduduvo_single_ladybug", k.ladybug_goal);
    prefs.set_int("zezaduduvo_single_tank", k.tank_goal);
    prefs.set_int("zezaduduvo_single_bullet", k.bullet);
    prefs.set_int("zezaduduvo_single_gunspeed", 30);
    prefs.set_float("zezaduduvo_single_power", 2);
    prefs.set_float("zezaduduvo_single_bullet_speed", 50000);
    prefs.set_float("zezaduduvo_single_tankspeed", 4);
    prefs.set_text("zezaduduvo_single_mission", "Destroy 4 Tanks.");
    app.engine().services().settings.dev_keys = k.dev_keys;
    app.engine().seed(k.seed);
    EXPECT_TRUE(app.engine().open_screen_now("zezaduduvo_game"));
    app.frames(2);  // tanks made, then found by the match
  }

  c_cam_zezaduduvo& cam() { return *app.find("Main Camera")->get<c_cam_zezaduduvo>(); }
  c_game_zezaduduvo& g(int p) { return *cam().controller(p); }
  SceneObject& tank(int p) { return *g(p).g_tank; }
  PreferenceStore& prefs() { return *app.engine().services().prefs; }
  Engine& engine() { return app.engine(); }

  // Every block and the barrier gone, so a test lays out its own.
  void clear_arena() {
    for (SceneObject* b : cam().g_cubes) engine().destroy(b);
    cam().g_cubes.assign(arena::size * arena::size, nullptr);
    for (const char* bari : {"bari0", "bari1", "bari2"}) engine().destroy(app.find(bari));
    cam().v_barri.assign(9, Vec3{});
    app.frames(1);
  }
  // A block at cell offset (cx, cz).
  c_game_zezaduduvo_cube& block(int cx, int cz, const std::string& name = "cube0") {
    SceneObject* b = cam().f_place_block(cx + arena::half, cz + arena::half, "prefab/zezaduduvo/cube/cube" + std::string(name == "cube1" ? "1" : "0"), name);
    auto* cube = b->get<c_game_zezaduduvo_cube>();
    cube->start();
    cube->started = true;
    return *cube;
  }
  // A bullet of a type fired by shooter p with a power, resting far from everything.
  c_bullet& bullet(int type, int p, float power = 0.5f) {
    SceneObject* o = engine().instantiate("prefab/zezaduduvo/bullet/bullet" + std::to_string(type), {5000, 500, 5000}, {0, 0, 0});
    auto* b = o->get<c_bullet>();
    b->type = type;
    b->p = p;
    b->fl_power = power;
    return *b;
  }
  // Puts a tank on a cell offset, standing still.
  void place(SceneObject& t, float x, float z) {
    t.position = {x, t.position.y, z};
    if (t.body) t.body->velocity = {};
  }
  nlohmann::json cmd(const nlohmann::json& c) { return app.cmd(c); }
  int hearts() {
    std::string content = app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"];
    return std::stoi(content.substr(0, content.find(',')));
  }
  int count(const std::string& prefix) { return static_cast<int>(app.cmd({{"cmd", "find"}, {"prefix", prefix}})["names"].size()); }

  TestApp app;
};

}  // namespace pv::test
