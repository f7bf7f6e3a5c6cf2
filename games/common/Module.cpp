/*
 * Adds the shared behaviours to the registry passed in, each under a string equal to its class
 * name, so a lookup has to use exactly that string.
 */
#include "games/common/Module.h"

#include "games/common/c_hud_gauge.h"
#include "games/common/c_hud_label.h"
#include "games/common/c_hud_tokens.h"
#include "games/common/c_solo_panel.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

void register_games_common(ModuleRegistries& modules) {
  modules.behaviours.add<c_hud_gauge>("c_hud_gauge");
  modules.behaviours.add<c_hud_label>("c_hud_label");
  modules.behaviours.add<c_hud_tokens>("c_hud_tokens");
  modules.behaviours.add<c_solo_panel>("c_solo_panel");
}

}  // namespace pv
