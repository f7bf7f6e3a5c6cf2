/*
 * Checks which picture the game-ready screen shows when its design and the game's row could both
 * supply one. ready_objects() edits a copy of the real screen's objects, ReadyAssets serves that
 * copy in place of the original, and the opened screen's i_image tells which source won.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "kit/profile/GameProfile.h"
#include "platform/engine/SceneObject.h"
#include "ready_ScreenAssets.h"

namespace pv::test {
namespace {

// The game-ready screen with every picture field the design sets taken out of c_game_ready,
// or one of them set to `picture`.
nlohmann::json ready_objects(const std::string& field = "", const std::string& picture = "") {
  std::ifstream in(std::string(PARVELLO_ASSETS_DIR) + "/screens/game_ready.json");
  nlohmann::json objects = nlohmann::json::parse(in)["objects"];
  // Held in a std::function so that it can call itself for children at any depth.
  std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& o) {
    if (o.contains("behaviours"))
      for (auto& b : o["behaviours"])
        if (b.is_object() && b.value("class", "") == "c_game_ready") {
          // All the games' fields go first and the chosen one is put back after; in the other
          // order the erase would remove it again.
          for (const GameProfile& g : GameProfile::all()) b["fields"].erase(g.picture);
          if (!field.empty()) b["fields"][field] = picture;
        }
    if (o.contains("children"))
      for (auto& c : o["children"]) walk(c);
  };
  for (auto& o : objects) walk(o);
  return objects;
}

TEST(GameReadyPicture, AGameWhoseFieldTheDesignLacksShowsItsRowsPicture) {
  ReadyAssets assets;
  // Has to come before the TestApp is built on these assets and opens the screen.
  assets.screen("game_ready", ready_objects());
  TestApp t{assets.path()};
  for (const GameProfile& g : GameProfile::all()) {
    open_for(t, "game_ready", g.name, "eng");
    // Rules out an empty row picture, which would match an empty widget below and prove nothing.
    ASSERT_NE(std::string(g.ready_picture), "") << g.name;
    EXPECT_EQ(t.find("i_image")->widget->picture, g.ready_picture) << g.name;
  }
}

TEST(GameReadyPicture, ThePictureTheDesignGivesWinsOverTheRows) {
  const GameProfile& first = GameProfile::all().front();
  ReadyAssets assets;
  assets.screen("game_ready", ready_objects(first.picture, "icon/heart"));
  TestApp t{assets.path()};
  open_for(t, "game_ready", first.name, "eng");
  EXPECT_EQ(t.find("i_image")->widget->picture, "icon/heart");
}

}  // namespace
}  // namespace pv::test
