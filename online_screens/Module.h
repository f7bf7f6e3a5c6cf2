#pragma once

namespace pv {

struct ModuleRegistries;

// The online screens' behaviours: accounts, login, keyboard, ranking and notices.
void register_online_screens(ModuleRegistries& modules);

}  // namespace pv
