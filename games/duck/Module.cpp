#include "games/duck/c_dagger_duck.h"
#include "games/duck/c_game_duck.h"
#include "games/duck/c_game_duck_block.h"
#include "games/duck/c_game_duck_duck.h"
#include "games/duck/c_game_duck_itemcoll.h"
#include "games/duck/c_game_duck_main.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

// The game's registration function, called from the app's list of modules.
void register_duck(ModuleRegistries& modules) {
  modules.behaviours.add<c_dagger_duck>("c_dagger_duck");
  modules.behaviours.add<c_game_duck>("c_game_duck");
  modules.behaviours.add<c_game_duck_block>("c_game_duck_block");
  modules.behaviours.add<c_game_duck_duck>("c_game_duck_duck");
  modules.behaviours.add<c_game_duck_itemcoll>("c_game_duck_itemcoll");
  modules.behaviours.add<c_game_duck_main>("c_game_duck_main");
}

}  // namespace pv
