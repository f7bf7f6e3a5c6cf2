#include "games/sachunsung/c_cam_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung_card.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

// The game's registration function, called from the app's list of modules.
void register_sachunsung(ModuleRegistries& modules) {
  modules.behaviours.add<c_cam_sachunsung>("c_cam_sachunsung");
  modules.behaviours.add<c_game_sachunsung>("c_game_sachunsung");
  modules.behaviours.add<c_game_sachunsung_card>("c_game_sachunsung_card");
}

}  // namespace pv
