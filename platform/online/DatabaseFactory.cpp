#include "platform/online/DatabaseFactory.h"

#include "platform/engine/Log.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/online/RestDatabase.h"

namespace pv {

bool DatabaseFactory::is_rest_url(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::unique_ptr<Database> DatabaseFactory::make_database(const Settings& settings,
                                                         const std::string& data_dir,
                                                         bool deterministic) {
  if (is_rest_url(settings.db_url)) {
    return std::make_unique<RestDatabase>(settings.db_url, settings.db_auth, deterministic);
  }
  if (!settings.db_url.empty() && settings.db_url != "embedded") {
    // The address itself may hold credentials, so it is not repeated here.
    log_line("database: the address setting is neither \"embedded\" nor http(s); using the embedded database");
  }
  return std::make_unique<EmbeddedDatabase>(data_dir, deterministic);
}

}  // namespace pv
