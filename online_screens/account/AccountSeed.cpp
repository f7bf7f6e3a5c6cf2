/*
 * Checks the password field of both sentinel records in turn and writes a fixed text where none is
 * found; a failure on one is logged and does not stop the other.
 */
#include "online_screens/account/AccountSeed.h"

#include "online_screens/account/AccountRules.h"
#include "platform/engine/Log.h"
#include "platform/online/Database.h"

namespace pv {

void AccountSeed::ensure_sentinels(Database& db) {
  for (const char* id : {AccountRules::sentinel0, AccountRules::sentinel1}) {
    const std::string path = std::string(AccountRules::user_branch) + "/" + id + "/pw";
    nlohmann::json value;
    if (!db.read_now(path, value)) {
      log_line("accounts: could not read the sentinel record " + std::string(id));
      continue;
    }
    // Empty text is replaced too, because the sentinel steps advance only on a non-empty answer.
    if (value.is_string() && !value.get<std::string>().empty()) continue;
    if (!db.write_now(path, "sentinel")) log_line("accounts: could not write the sentinel record " + std::string(id));
  }
}

}  // namespace pv
