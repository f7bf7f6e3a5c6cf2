/*
 * Opens the duel screen in a test app and gives the tests short ways to drive it and to read its
 * state. The constructor writes the stored keys and settings before it opens the screen; a test
 * then calls begin() to get through the start delay before it shoots. Buttons are worked through
 * app commands that name an object's path, while the game objects, cameras and tanks are looked up
 * by name and reached directly. A missile comes either from shoot(), which goes through the fire
 * button, or from place(), which bypasses the launch and the turn's state.
 */
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "games/dediduvuzev/c_cam_dediduvuzev.h"
#include "games/dediduvuzev/c_game_dediduvuzev.h"
#include "games/dediduvuzev/c_missile.h"
#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "support/TestApp.h"

namespace pv::test {

// The Dedi Duvuzev screen with its real assets, opened after the shell's keys are set.
class DuelScreen {
public:
  // Game type 2 has a person on each side; 0 makes player 2 the computer. In item0 and item1 each
  // digit fills one slot, from the first on.
  struct Keys {
    int gametype = 2;
    int turn_limit = -1;
    int bullet = -1;
    std::string item0 = "", item1 = "", lang = "";
    int tryrank = 0;
    bool dev_keys = false;
  };

  explicit DuelScreen(const Keys& k) {
    PreferenceStore& p = prefs();
    p.set_int("gametype", k.gametype);
    p.set_int("dediduvuzev_single_turn", k.turn_limit);
    p.set_int("dediduvuzev_single_bullet", k.bullet);
    p.set_text("dediduvuzev_single_mission", "Win the duel");
    p.set_text("item0", k.item0);
    p.set_text("item1", k.item1);
    p.set_int("tryrank", k.tryrank);
    // An empty language writes nothing, so the store keeps what it had.
    if (!k.lang.empty()) p.set_text("lang", k.lang);
    app.engine().services().settings.dev_keys = k.dev_keys;
    // A fixed seed makes the random draws the same in each run.
    app.engine().seed(1);
    // EXPECT, because googletest's ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(app.engine().open_screen_now("dediduvuzev_game"));
  }

  // The lookup is repeated on each call and its result is dereferenced unchecked, so `p` must be a
  // player this screen has.
  c_game_dediduvuzev& g(int p = 0) { return *app.find("g_" + std::to_string(p))->get<c_game_dediduvuzev>(); }
  c_cam_dediduvuzev& cam(int p = 0) { return *app.find("cam" + std::to_string(p))->get<c_cam_dediduvuzev>(); }
  SceneObject* tank(int p) { return app.find("tank" + std::to_string(p)); }
  PreferenceStore& prefs() { return *app.engine().services().prefs; }
  // The turn lives in the preference store: 0 is player 1, 1 is player 2.
  int turn() { return prefs().get_int("turn"); }
  float life(int p) { return g(p).i_life->scale.x; }
  float timer(int p) { return g(p).i_time->scale.x; }

  // Runs the 50 frames of the start delay: player 1's first turn begins.
  void begin() { app.frames(50); }
  nlohmann::json hold(const std::string& button, int p = 0) {
    return app.cmd({{"cmd", "down"}, {"object", "g_" + std::to_string(p) + "/" + button}});
  }
  nlohmann::json release(const std::string& button, int p = 0) {
    return app.cmd({{"cmd", "up"}, {"object", "g_" + std::to_string(p) + "/" + button}});
  }
  // Takes the full path, unlike hold and release, which put the player's "g_N/" in front.
  nlohmann::json press(const std::string& path) { return app.cmd({{"cmd", "press"}, {"object", path}}); }
  // Holds fire for `frames` frames and lets go: the missile flies.
  void shoot(int frames, int p = 0) {
    hold("i_fire", p);
    app.frames(frames);
    release("i_fire", p);
  }
  // A missile of a template placed by hand, as a split places its pieces.
  c_missile& place(const std::string& name, const Vec3& at, int owner) {
    SceneObject* o = app.engine().instantiate("prefab/dediduvuzev/" + name, at, {});
    c_missile& m = *o->get<c_missile>();
    m.p = owner;
    // A piece has owner -1, which is no player's number, so its shooter falls back to 0 while `p`
    // keeps the -1.
    m.in_shooter = owner < 0 ? 0 : owner;
    return m;
  }
  // An exploded missile still counts until the end of its frame.
  int missiles() { return static_cast<int>(app.cmd({{"cmd", "with"}, {"component", "c_missile"}})["names"].size()); }
  int hearts() {
    std::string content = app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"];
    // The number before the first comma; without a comma the whole content is read.
    return std::stoi(content.substr(0, content.find(',')));
  }

  TestApp app;
};

}  // namespace pv::test
