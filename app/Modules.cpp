/*
 * Binds the engine registry, the game table and the games' look rules into one ModuleRegistries
 * and hands it to each layer's registration function in turn.
 */
#include "app/Modules.h"

#include "app/GameModules.h"
#include "games/board/Module.h"
#include "games/common/Module.h"
#include "kit/Module.h"
#include "kit/ModuleRegistries.h"
#include "kit/profile/GameTable.h"
#include "online_screens/Module.h"
#include "platform/engine/Registry.h"
#include "platform/render/LookRules.h"
#include "platform/render/RenderBehaviours.h"
#include "shell/Module.h"

namespace pv {

void register_modules() {
  // A function-local static is initialised on the first call only, and a concurrent caller waits
  // until the lambda returns.
  static const bool registered = [] {
    ModuleRegistries modules{Registry::get(), GameTable::get(), LookRules::games()};
    register_render_behaviours(modules.behaviours);
    register_kit(modules);
    register_shell(modules);
    register_games_common(modules);
    register_games_board(modules);
    register_games(modules);
    register_online_screens(modules);
    return true;
  }();
  (void)registered;
}

}  // namespace pv
