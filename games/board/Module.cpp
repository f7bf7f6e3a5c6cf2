/*
 * Adds the disrupter behaviour to the registry under its class name, so that it can be looked up
 * by that text.
 */
#include "games/board/Module.h"

#include "games/board/c_game_sachunsung_disrupter.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

void register_games_board(ModuleRegistries& modules) {
  modules.behaviours.add<c_game_sachunsung_disrupter>("c_game_sachunsung_disrupter");
}

}  // namespace pv
