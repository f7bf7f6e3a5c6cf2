/*
 * Registers the online screens' behaviour classes in one pass, each under a text key that matches
 * its class name.
 */
#include "online_screens/Module.h"

#include "kit/ModuleRegistries.h"
#include "online_screens/account/c_database_id.h"
#include "online_screens/account/c_database_main.h"
#include "online_screens/c_database.h"
#include "online_screens/c_database_rank.h"
#include "online_screens/c_game_ready_rank.h"
#include "online_screens/c_main_notice.h"
#include "online_screens/c_rank_start.h"
#include "online_screens/keyboard/c_keyboard.h"
#include "online_screens/keyboard/c_keyboard_con.h"
#include "online_screens/login/c_login.h"
#include "online_screens/shop/c_game_shop_login.h"
#include "platform/engine/Registry.h"

namespace pv {

void register_online_screens(ModuleRegistries& modules) {
  // The compiler does not check a key against its template type, so renaming a class leaves the
  // old key in place until the string is changed too. The shared account base class has no entry:
  // its step() is pure virtual, so no object of it can be created.
  modules.behaviours.add<c_database_id>("c_database_id");
  modules.behaviours.add<c_database_main>("c_database_main");
  modules.behaviours.add<c_database>("c_database");
  modules.behaviours.add<c_database_rank>("c_database_rank");
  modules.behaviours.add<c_game_ready_rank>("c_game_ready_rank");
  modules.behaviours.add<c_main_notice>("c_main_notice");
  modules.behaviours.add<c_rank_start>("c_rank_start");
  modules.behaviours.add<c_keyboard>("c_keyboard");
  modules.behaviours.add<c_keyboard_con>("c_keyboard_con");
  modules.behaviours.add<c_login>("c_login");
  modules.behaviours.add<c_game_shop_login>("c_game_shop_login");
}

}  // namespace pv
