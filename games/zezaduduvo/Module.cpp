#include "games/zezaduduvo/c_bullet.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo_cube.h"
#include "games/zezaduduvo/c_game_zezaduduvo_item.h"
#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"

namespace pv {

// The game's registration function, called from the app's list of modules.
void register_zezaduduvo(ModuleRegistries& modules) {
  modules.behaviours.add<c_bullet>("c_bullet");
  modules.behaviours.add<c_cam_zezaduduvo>("c_cam_zezaduduvo");
  modules.behaviours.add<c_game_zezaduduvo>("c_game_zezaduduvo");
  modules.behaviours.add<c_game_zezaduduvo_cube>("c_game_zezaduduvo_cube");
  modules.behaviours.add<c_game_zezaduduvo_item>("c_game_zezaduduvo_item");
}

}  // namespace pv
