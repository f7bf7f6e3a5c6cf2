#pragma once

namespace pv {

struct ModuleRegistries;

// The shell's behaviours: menus, hearts, shop, missions, results and the common pieces.
void register_shell(ModuleRegistries& modules);

}  // namespace pv
