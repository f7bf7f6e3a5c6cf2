#pragma once

namespace pv {

struct ModuleRegistries;

// What every game screen may use: the head-up display's behaviours.
void register_games_common(ModuleRegistries& modules);

}  // namespace pv
