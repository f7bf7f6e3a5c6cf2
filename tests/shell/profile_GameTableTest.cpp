/*
 * Holds the table of games to the rules its readers depend on. A row must be reachable by its name
 * and by that name plus "_game", its picture field must exist in the real game-ready screen, and
 * its stage, slot and price numbers must fit the declared limits. The tests walk
 * GameProfile::all(), so an added row is checked at once, though the expected row count has to be
 * raised with it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameProfile.h"

namespace pv::test {
namespace {

// The fields the built-in game-ready screen gives its controller.
nlohmann::json game_ready_fields() {
  std::ifstream in(std::string(PARVELLO_ASSETS_DIR) + "/screens/game_ready.json");
  const nlohmann::json screen = nlohmann::json::parse(in);
  for (const auto& o : screen["objects"])
    for (const auto& b : o.value("behaviours", nlohmann::json::array()))
      if (b.is_object() && b.value("class", "") == "c_game_ready") return b["fields"];
  return nlohmann::json::object();
}

TEST(GameTable, EveryRowIsFoundByItsNameAndByItsScreenOnly) {
  std::set<std::string> names;
  for (const GameProfile& g : GameProfile::all()) {
    std::string name = g.name;
    EXPECT_TRUE(names.insert(name).second) << "two rows for " << name;
    // Addresses are compared, so the lookup has to return the row inside the table, not an equal
    // copy.
    EXPECT_EQ(GameProfile::of(name), &g);
    EXPECT_EQ(GameProfile::of_screen(name + "_game"), &g);
    // The two keys must not mix: "jewel_game" is no name, and "jewel" alone is no screen.
    EXPECT_EQ(GameProfile::of(name + "_game"), nullptr);
    EXPECT_EQ(GameProfile::of_screen(name), nullptr);
  }
  EXPECT_EQ(names.size(), 6u);
  EXPECT_EQ(GameProfile::of(""), nullptr);
  EXPECT_EQ(GameProfile::of_screen("main"), nullptr);
}

TEST(GameTable, EveryRowsPictureIsAFieldTheGameReadyScreenSets) {
  const nlohmann::json fields = game_ready_fields();
  // The && matters: operator[] on a const json with a missing key is undefined, so contains() has
  // to be asked first.
  for (const GameProfile& g : GameProfile::all())
    EXPECT_TRUE(fields.contains(g.picture) && fields[g.picture].is_string()) << g.name << ": " << g.picture;
}

TEST(GameTable, EveryRowFitsTheScreensThatReadIt) {
  for (const GameProfile& g : GameProfile::all()) {
    EXPECT_GE(g.stages, 1) << g.name;
    EXPECT_LE(g.stages, GameProfile::stage_buttons) << g.name << ": more stages than the mission screen has buttons";
    EXPECT_GE(g.bought_slots, 1) << g.name;
    EXPECT_LE(g.bought_slots, GameProfile::max_slots) << g.name << ": more slots than a shop panel has";
    EXPECT_TRUE(g.offers(modes::single_mission) && g.offers(modes::versus)) << g.name;
    for (const ShopItem& item : g.catalogue) EXPECT_GT(item.price, 0) << g.name << ": an item left out of the catalogue";
  }
}

}  // namespace
}  // namespace pv::test
