/*
 * Runs each game's registration function on empty registries and checks what it puts there: one
 * row in the game table, the controller behaviour, and rules for its pictures and item pictures.
 * The kModules table drives the single test, and its rows also serve as the list of names that
 * must be absent after another game has registered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/ModuleRegistries.h"
#include "kit/profile/GameTable.h"
#include "platform/engine/Registry.h"
#include "platform/render/LookRules.h"

namespace pv {
// The games' registration functions, as the app's list of modules declares them.
void register_zezaduduvo(ModuleRegistries& modules);
void register_dediduvuzev(ModuleRegistries& modules);
void register_ninja(ModuleRegistries& modules);
void register_sachunsung(ModuleRegistries& modules);
void register_jewel(ModuleRegistries& modules);
void register_duck(ModuleRegistries& modules);
}  // namespace pv

namespace pv::test {
namespace {

struct Module {
  const char* game;
  void (*register_module)(ModuleRegistries&);
  const char* controller;  // a behaviour its screen attaches
  const char* picture;     // a picture it draws
};

// A row added here is also checked against the rest: its controller and game name must not turn up
// after another game's registration.
const Module kModules[] = {
    {"zezaduduvo", register_zezaduduvo, "c_game_zezaduduvo", "texture/zezaduduvo/pan_0"},
    {"dediduvuzev", register_dediduvuzev, "c_game_dediduvuzev", "texture/dediduvuzev/ground1"},
    {"ninja", register_ninja, "c_game_ninja", "texture/ninja/boss/ninja3"},
    {"sachunsung", register_sachunsung, "c_game_sachunsung", "item/sachunsung/item4"},
    {"jewel", register_jewel, "c_game_jewel", "texture/jewel/card/jewel_3"},
    {"duck", register_duck, "c_game_duck", "texture/duck/duck1"},
};

TEST(GameModules, EachRegistersItsRowBehavioursAndPicturesIntoRegistriesOfItsOwn) {
  for (const Module& m : kModules) {
    // New registries for each game, since entries left by the previous one would break the count
    // of one row and the checks for absence below.
    Registry behaviours;
    GameTable games;
    LookRules looks;
    ModuleRegistries modules{behaviours, games, looks};
    m.register_module(modules);
    ASSERT_EQ(games.all().size(), 1u) << m.game;
    EXPECT_STREQ(games.all()[0].name, m.game);
    EXPECT_TRUE(behaviours.has(m.controller)) << m.game;
    std::vector<int> numbers;
    EXPECT_NE(looks.match(m.picture, numbers), nullptr) << m.game << ": " << m.picture;
    // Its item pictures, under its own folder.
    for (int i = 0; i < GameProfile::items; ++i) {
      const char* own = games.all()[0].item_pictures[static_cast<size_t>(i)];
      // A null entry falls back to the numbered name, so slot 4 of sachunsung becomes
      // item/sachunsung/item4.
      std::string item = std::string("item/") + m.game + "/" + (own ? own : "item" + std::to_string(i));
      const LookRules::Rule* rule = looks.match(item, numbers);
      ASSERT_NE(rule, nullptr) << item;
      EXPECT_EQ(rule->family, std::string("items/") + m.game) << item;
    }
    // Nothing of another game.
    for (const Module& other : kModules)
      if (other.game != m.game) {
        // Comparing the name pointers is enough to leave out the game itself, as both loops walk
        // the same array.
        EXPECT_FALSE(behaviours.has(other.controller)) << m.game << " registers " << other.controller;
        EXPECT_EQ(games.of(other.game), nullptr) << m.game;
      }
  }
}

}  // namespace
}  // namespace pv::test
