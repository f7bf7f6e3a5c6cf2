#pragma once

namespace pv {

struct ModuleRegistries;

// The board games' shared behaviours.
void register_games_board(ModuleRegistries& modules);

}  // namespace pv
