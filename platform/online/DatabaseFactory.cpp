/*
 * Turns the database address in the settings into a database client. The address is judged by its
 * exact lower-case prefix and, for plain http, by whether its host is this machine.
 * make_database() logs why an address is turned down and then falls back to the embedded database.
 */
#include "platform/online/DatabaseFactory.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/online/RestDatabase.h"

namespace pv {

bool DatabaseFactory::is_rest_url(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool DatabaseFactory::is_loopback_url(const std::string& url) {
  size_t from = url.find("://");
  if (from == std::string::npos) return false;
  from += 3;
  std::string authority = url.substr(from, url.find_first_of("/?#", from) - from);
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  // An IPv6 host keeps its brackets, since its own colons would be taken for the port's. Without a
  // closing ']' the npos + 1 wraps to 0, and the empty host is refused in the loop.
  std::string host = authority[0] == '[' ? authority.substr(0, authority.find(']') + 1)
                                         : authority.substr(0, authority.find(':'));
  if (host == "localhost" || host == "[::1]") return true;
  int parts = 0, first = -1;
  for (size_t i = 0; i <= host.size(); ++parts) {
    size_t dot = std::min(host.find('.', i), host.size());
    const std::string part = host.substr(i, dot - i);
    // The length and digit tests come first, so std::stoi sees one to three digits and cannot
    // throw.
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(part) > 255)
      return false;
    if (first < 0) first = std::stoi(part);
    i = dot + 1;
  }
  return parts == 4 && first == 127;
}

std::string DatabaseFactory::rest_address(const Settings& settings) {
  if (!is_rest_url(settings.db_url)) return {};
  bool plain = settings.db_url.rfind("http://", 0) == 0;
  if (plain && !is_loopback_url(settings.db_url) && !settings.db_allow_plain_http) return {};
  return settings.db_url;
}

std::unique_ptr<Database> DatabaseFactory::make_database(const Settings& settings,
                                                         const std::string& data_dir,
                                                         bool deterministic) {
  bool plain = settings.db_url.rfind("http://", 0) == 0;
  // Repeats the test of rest_address(), which answers a refusal only with an empty string. Without
  // the return here a refused address would get the misleading "neither" message below.
  if (plain && !is_loopback_url(settings.db_url)) {
    if (!settings.db_allow_plain_http) {
      log_line("database: a plain-http address off this machine would send the token in the clear; "
               "using the embedded database (db_allow_plain_http allows it for a private test server)");
      return std::make_unique<EmbeddedDatabase>(data_dir, deterministic);
    }
    log_line("database: warning: plain http to another machine; the token travels unencrypted");
  }
  if (std::string url = rest_address(settings); !url.empty()) {
    return std::make_unique<RestDatabase>(url, settings.db_auth, deterministic);
  }
  if (!settings.db_url.empty() && settings.db_url != "embedded") {
    // The address itself may hold credentials, so it is not repeated here.
    log_line("database: the address setting is neither \"embedded\" nor http(s); using the embedded database");
  }
  return std::make_unique<EmbeddedDatabase>(data_dir, deterministic);
}

}  // namespace pv
