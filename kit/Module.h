#pragma once

namespace pv {

struct ModuleRegistries;

// The middle layer's behaviours (the data file holder every screen carries).
void register_kit(ModuleRegistries& modules);

}  // namespace pv
