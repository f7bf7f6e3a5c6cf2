#include "games/jewel/c_cam_jewel.h"
#include "games/jewel/c_game_jewel.h"
#include "games/jewel/c_game_jewel_card.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

// The game's registration function, called from the app's list of modules.
void register_jewel(ModuleRegistries& modules) {
  modules.behaviours.add<c_cam_jewel>("c_cam_jewel");
  modules.behaviours.add<c_game_jewel>("c_game_jewel");
  modules.behaviours.add<c_game_jewel_card>("c_game_jewel_card");
}

}  // namespace pv
