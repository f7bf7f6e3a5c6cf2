// A game screen missing what its start-up needs: the controllers that could not set up stay
// switched off, spend no heart, and survive fingers, slot presses and hundreds of frames.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "kit/handoff/c_game_base.h"
#include "support/TestApp.h"

namespace pv::test {
namespace {

namespace fs = std::filesystem;

// One damaged screen: objects are cut by name from its JSON and folders deleted from a copy of the
// assets. payer_fails decides whether the closing checks on switched-off controllers and unspent
// hearts apply.
struct Broken {
  const char* screen;
  int gametype;
  std::vector<std::string> objects;  // removed from the screen file
  std::vector<std::string> folders;  // removed from the assets
  bool payer_fails;                  // the controller that pays the game's heart cannot set up
};

// Removes matching objects at any depth. A match goes with all its children, so only kept objects
// are searched further. erase already returns the next element, which is why the loop steps
// forward only past kept ones.
void drop_objects(nlohmann::json& list, const std::vector<std::string>& names) {
  for (auto it = list.begin(); it != list.end();) {
    if (std::find(names.begin(), names.end(), it->value("name", "")) != names.end()) {
      it = list.erase(it);
      continue;
    }
    if (it->contains("children")) drop_objects((*it)["children"], names);
    ++it;
  }
}

TEST(BrokenScreen, AControllerWhoseStartUpFailedStaysInertThroughFingersPressesAndFrames) {
  const Broken cases[] = {
      // The stage controllers pay these two games' hearts; the players' controllers fail.
      {"ninja_game", 2, {"g_fire0", "g_fire1"}, {}, false},
      {"duck_game", 2, {"duck_0", "duck_1"}, {}, false},
      {"dediduvuzev_game", 2, {}, {"prefab/dediduvuzev/tank"}, true},
      {"sachunsung_game", 2, {}, {"prefab/sachunsung/stage"}, true},
      {"jewel_game", 2, {"Main Camera"}, {"prefab/jewel/stage"}, false},
      {"zezaduduvo_game", 3, {"Main Camera"}, {}, false},
  };
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.screen);
    // Each case damages its own copy, so nothing carries over to the next case or into the real
    // assets.
    TempFolder dir;
    std::string assets = dir.path() + "/assets";
    fs::copy(PARVELLO_ASSETS_DIR, assets, fs::copy_options::recursive);
    for (const std::string& f : c.folders) fs::remove_all(assets + "/" + f);
    std::string file = assets + "/screens/" + c.screen + ".json";
    // The reading stream is a temporary that closes at the end of this statement, before the same
    // file is opened for writing below.
    nlohmann::json screen = nlohmann::json::parse(std::ifstream(file));
    drop_objects(screen["objects"], c.objects);
    // This temporary closes here too, so the whole file is on disk before the app reads it.
    std::ofstream(file) << screen.dump();

    TestApp app(assets);
    app.engine().services().prefs->set_int("gametype", c.gametype);
    // Nine hearts are plenty to pay for a game, so an unchanged 9 at the end means no payment was
    // made.
    app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", "9,9000"}});
    ASSERT_TRUE(app.engine().open_screen_now(c.screen));
    app.frames(60);
    int failed = 0;
    // Counts the game controllers that start-up left switched off, whichever object they sit on.
    app.engine().screen().each([&](SceneObject& o) {
      for (const auto& b : o.behaviours())
        if (dynamic_cast<c_game_base*>(b.get()) && !b->enabled) ++failed;
    });
    // Four fingers at once, even ids in one half of the screen and odd ids in the other, so both
    // players' areas are touched.
    for (int round = 0; round < 3; ++round) {
      for (int id = 0; id < 4; ++id)
        app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", "began"}, {"x", 120 + 160 * id}, {"y", id % 2 ? 1000 : 250}});
      app.frames(5);
      for (int id = 0; id < 4; ++id)
        app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", "moved"}, {"x", 200 + 100 * id}, {"y", id % 2 ? 900 : 350}});
      app.frames(5);
      for (int id = 0; id < 4; ++id)
        app.cmd({{"cmd", "touch"}, {"id", id}, {"phase", "ended"}, {"x", 200 + 100 * id}, {"y", id % 2 ? 900 : 350}});
      // Only item and fire buttons are worked, each with down, up and press; the screen must still
      // be the same one afterwards.
      for (const nlohmann::json& b : app.cmd({{"cmd", "buttons"}})["buttons"]) {
        std::string path = b.value("path", "");
        if (path.find("buy") == std::string::npos && path.find("fire") == std::string::npos) continue;
        for (const char* how : {"down", "up", "press"}) app.cmd({{"cmd", how}, {"object", path}});
      }
      app.frames(100);
    }
    EXPECT_EQ(app.cmd({{"cmd", "screen"}})["screen"], c.screen);
    // In the other cases the paying controller is intact and may spend its heart, so the balance
    // is not checked there.
    if (c.payer_fails) {
      EXPECT_GT(failed, 0);
      std::string data = app.cmd({{"cmd", "file_get"}, {"name", "zk7_da"}})["content"];
      EXPECT_EQ(data.substr(0, data.find(',')), "9") << "no heart spent";
    }
  }
}

}  // namespace
}  // namespace pv::test
