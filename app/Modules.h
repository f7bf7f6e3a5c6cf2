#pragma once

namespace pv {

// Fills the process's registries from every module once: the renderer's behaviours, the
// middle layer, the shell, what the games share, each game (app/GameModules.cpp) and the
// online screens. Later calls do nothing.
void register_modules();

}  // namespace pv
