/*
 * Registers c_file by name, so that it can be made from that name.
 */
#include "kit/Module.h"

#include "kit/ModuleRegistries.h"
#include "kit/storage/c_file.h"
#include "platform/engine/Registry.h"

namespace pv {

void register_kit(ModuleRegistries& modules) {
  modules.behaviours.add<c_file>("c_file");
}

}  // namespace pv
