#include "games/ninja/c_dagger.h"
#include "games/ninja/c_enermy.h"
#include "games/ninja/c_game_ninja.h"
#include "games/ninja/c_game_ninja_boss.h"
#include "games/ninja/c_game_ninja_main.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

// The game's registration function, called from the app's list of modules.
void register_ninja(ModuleRegistries& modules) {
  modules.behaviours.add<c_dagger>("c_dagger");
  modules.behaviours.add<c_enermy>("c_enermy");
  modules.behaviours.add<c_game_ninja>("c_game_ninja");
  modules.behaviours.add<c_game_ninja_boss>("c_game_ninja_boss");
  modules.behaviours.add<c_game_ninja_main>("c_game_ninja_main");
}

}  // namespace pv
