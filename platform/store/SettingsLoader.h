#pragma once
#include <map>
#include <string>

#include "platform/store/Settings.h"

namespace pv {

// Reads settings.json, then lets PARVELLO_DB_URL and PARVELLO_DB_AUTH override it. A field of
// the wrong type or out of range keeps its default; a malformed file is moved aside. Neither
// the auth token nor the database address is ever logged.
class SettingsLoader {
public:
  static Settings load(const std::string& path, const std::map<std::string, std::string>& env);
  // Same, with the process environment.
  static Settings load(const std::string& path);
};

}  // namespace pv
