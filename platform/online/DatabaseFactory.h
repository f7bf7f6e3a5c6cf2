#pragma once
#include <memory>
#include <string>

#include "platform/online/Database.h"
#include "platform/store/Settings.h"

namespace pv {

// Chooses the backend the settings name: "embedded" (or nothing) for the tree in the data
// folder, an http:// or https:// base URL for the hosted database. The token travels in the
// URL, so a plain-http address off this machine is refused unless `db_allow_plain_http` is set.
class DatabaseFactory {
public:
  static std::unique_ptr<Database> make_database(const Settings& settings,
                                                 const std::string& data_dir, bool deterministic);
  static bool is_rest_url(const std::string& url);
  // The hosted database's address the settings name when it may be used, else empty (the
  // embedded database). Nothing, the reachability probe included, contacts any other.
  static std::string rest_address(const Settings& settings);
  // Whether an http(s) address names this machine (localhost, 127.0.0.0/8 or [::1]).
  static bool is_loopback_url(const std::string& url);
};

}  // namespace pv
