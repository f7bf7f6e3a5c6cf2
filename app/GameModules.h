#pragma once

namespace pv {

struct ModuleRegistries;

// Registers every game module, in the main menu's order (app/GameModules.cpp holds the list).
void register_games(ModuleRegistries& modules);

}  // namespace pv
