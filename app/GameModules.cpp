#include "app/GameModules.h"

#include "kit/ModuleRegistries.h"

// The list of game modules, in the main menu's order: a game is its folder under games/ and
// one entry here, which calls its registration function register_NAME (games/NAME/Module.cpp).
// A game left out of the build is a link error here.
#define PV_GAME_MODULES(GAME) \
  GAME(zezaduduvo)            \
  GAME(dediduvuzev)           \
  GAME(ninja)                 \
  GAME(sachunsung)            \
  GAME(jewel)                 \
  GAME(duck)

namespace pv {

#define PV_DECLARE_GAME(name) void register_##name(ModuleRegistries& modules);
PV_GAME_MODULES(PV_DECLARE_GAME)
#undef PV_DECLARE_GAME

void register_games(ModuleRegistries& modules) {
#define PV_REGISTER_GAME(name) register_##name(modules);
  PV_GAME_MODULES(PV_REGISTER_GAME)
#undef PV_REGISTER_GAME
}

}  // namespace pv
