#include "shell/Module.h"

#include "kit/ModuleRegistries.h"
#include "platform/engine/Registry.h"
#include "shell/common/c_autoactive.h"
#include "shell/common/c_autodestroy.h"
#include "shell/common/c_back.h"
#include "shell/common/c_disappear.h"
#include "shell/common/c_text.h"
#include "shell/heart/c_heart.h"
#include "shell/menu/c_main.h"
#include "shell/menu/c_main_start.h"
#include "shell/mission/c_game_single.h"
#include "shell/mission/c_game_single_button.h"
#include "shell/ready/c_game_ready.h"
#include "shell/result/c_result.h"
#include "shell/result/c_result_replay.h"
#include "shell/shop/c_game_shop.h"
#include "shell/shop/c_game_shop_heart.h"
#include "shell/shop/c_text_shop.h"

namespace pv {

void register_shell(ModuleRegistries& modules) {
  modules.behaviours.add<c_autoactive>("c_autoactive");
  modules.behaviours.add<c_autodestroy>("c_autodestroy");
  modules.behaviours.add<c_back>("c_back");
  modules.behaviours.add<c_disappear>("c_disappear");
  modules.behaviours.add<c_text>("c_text");
  modules.behaviours.add<c_heart>("c_heart");
  modules.behaviours.add<c_main>("c_main");
  modules.behaviours.add<c_main_start>("c_main_start");
  modules.behaviours.add<c_game_single>("c_game_single");
  modules.behaviours.add<c_game_single_button>("c_game_single_button");
  modules.behaviours.add<c_game_ready>("c_game_ready");
  modules.behaviours.add<c_result>("c_result");
  modules.behaviours.add<c_result_replay>("c_result_replay");
  modules.behaviours.add<c_game_shop>("c_game_shop");
  modules.behaviours.add<c_game_shop_heart>("c_game_shop_heart");
  modules.behaviours.add<c_text_shop>("c_text_shop");
}

}  // namespace pv
