/*
 * Builds the assets the game-ready tests run on and gives them two helpers: one reads a text
 * straight from the built-in design, the other sets the game and language and opens a screen. The
 * built-in files are only read here.
 */
#include "ready_ScreenAssets.h"

#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "platform/store/PreferenceStore.h"
#include "kit/handoff/GameHandoff.h"
#include "kit/profile/GameProfile.h"

namespace pv::test {

namespace {

nlohmann::json built_in(const std::string& screen) {
  std::ifstream in(std::string(PARVELLO_ASSETS_DIR) + "/screens/" + screen + ".json");
  return nlohmann::json::parse(in);
}

}  // namespace

ReadyAssets::ReadyAssets() {
  for (const char* real : {"game_ready", "mission_ready"}) screen(real, built_in(real)["objects"]);
  screen("ranking", {{{"name", "stand_in"}}});
  for (const GameProfile& game : GameProfile::all()) screen(GameHandoff::screen_of(game.name), {{{"name", "stand_in"}}});
}

std::string designed_text(const std::string& screen, const std::string& object) {
  // Searches depth first and returns the first text that is not empty; an object found with an
  // empty text counts as not found, and the search goes on. The named object must have a widget
  // with a text.
  std::function<std::string(const nlohmann::json&)> walk = [&](const nlohmann::json& o) -> std::string {
    if (o.value("name", "") == object) return o["widget"]["text"];
    for (const auto& c : o.value("children", nlohmann::json::array()))
      if (auto t = walk(c); !t.empty()) return t;
    return "";
  };
  const nlohmann::json file = built_in(screen);
  for (const auto& o : file["objects"])
    if (auto t = walk(o); !t.empty()) return t;
  return "";
}

void open_for(TestApp& app, const std::string& screen, const std::string& game, const std::string& lang) {
  // Both preferences are written before the screen opens, since they are what it is opened with.
  PreferenceStore& prefs = *app.engine().services().prefs;
  prefs.set_text("nametogo", game);
  prefs.set_text("lang", lang);
  // A failed ASSERT leaves only this function; the calling test runs on with whatever screen is
  // open.
  ASSERT_TRUE(app.engine().open_screen_now(screen));
}

}  // namespace pv::test
