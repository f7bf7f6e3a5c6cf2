#pragma once
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace pv {

// Parses the app's arguments. On a bad argument, `error` says why (the app exits with 2).
class CommandLine {
public:
  static bool parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
  static const char* usage();
  static const char* help();
  static const char* version();
};

}  // namespace pv
