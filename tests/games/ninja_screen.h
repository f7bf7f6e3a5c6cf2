#pragma once
#include <string>

#include <gtest/gtest.h>

#include "games/ninja/c_dagger.h"
#include "games/ninja/c_enermy.h"
#include "games/ninja/c_game_ninja.h"
#include "games/ninja/c_game_ninja_boss.h"
#include "games/ninja/c_game_ninja_main.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// The Rozev Azodaver screen with its real assets, opened after the shell's keys are set.
class NinjaScreen {
public:
  explicit NinjaScreen(int gametype, const std::string& item0 = "", const std::string& item1 = "", int tryrank = 0,
                       const std::string& data = "3,0") {
    prefs().set_int("gametype", gametype);
    prefs().set_text("item0", item0);
    prefs().set_text("item1", item1);
    prefs().set_int("tryrank", tryrank);
    app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", data}});
    app.engine().seed(1);
    EXPECT_TRUE(app.engine().open_screen_now("ninja_game"));
  }

  c_game_ninja& g(int p = 0) { return *app.find("g_" + std::to_string(p))->get<c_game_ninja>(); }
  c_game_ninja_main& cam(int p = 0) { return *app.find("Main Camera" + std::to_string(p))->get<c_game_ninja_main>(); }
  PreferenceStore& prefs() { return *app.engine().services().prefs; }
  std::string data() { return app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"]; }
  std::string screen() { return app.engine().screen().name(); }
  int count(const std::string& prefix) { return static_cast<int>(app.cmd({{"cmd", "find"}, {"prefix", prefix}})["names"].size()); }

  // Whether an object is still on the screen; a removed one is freed at the end of its frame, so
  // it is looked for, never read.
  bool alive(const SceneObject* o) {
    bool found = false;
    app.engine().screen().each([&](SceneObject& x) { found = found || &x == o; });
    return found;
  }
  // Stops the stage's own spawning, so a test places what it needs.
  void quiet() {
    cam(0).playing = false;
    cam(1).playing = false;
  }
  // An enemy from template `path`, standing still at `at` (no push), started.
  c_enermy& enemy(const std::string& path, Vec3 at, int number = 0) {
    SceneObject* o = app.engine().instantiate(path, at, {0, 0, 0});
    EXPECT_NE(o, nullptr) << path;
    c_enermy& e = *o->get<c_enermy>();
    e.no = number;
    e.gametype = prefs().get_int("gametype");
    app.frames(1);
    return e;
  }
  // A shuriken of a type, as thrown by player p, lying at a point without a push.
  SceneObject* dagger(int type, Vec3 at, int p = 0) {
    SceneObject* d = app.engine().instantiate("prefab/ninja/dagger/dagger" + std::to_string(type), at, {0, 0, 0});
    auto* c = static_cast<c_dagger*>(d->add_behaviour(Registry::get().make("c_dagger")));
    c->awake();
    c->p = p;
    return d;
  }
  void touch(const char* phase, float x, float y, int id = 0) {
    EXPECT_EQ(app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", phase}, {"x", x}, {"y", y}})["ok"], true);
  }

  TestApp app;
};

}  // namespace pv::test
