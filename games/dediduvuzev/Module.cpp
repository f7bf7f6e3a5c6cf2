#include "games/dediduvuzev/c_cam_dediduvuzev.h"
#include "games/dediduvuzev/c_game_dediduvuzev.h"
#include "games/dediduvuzev/c_missile.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

// The game's registration function, called from the app's list of modules.
void register_dediduvuzev(ModuleRegistries& modules) {
  modules.behaviours.add<c_cam_dediduvuzev>("c_cam_dediduvuzev");
  modules.behaviours.add<c_game_dediduvuzev>("c_game_dediduvuzev");
  modules.behaviours.add<c_missile>("c_missile");
}

}  // namespace pv
