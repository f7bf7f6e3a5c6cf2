#pragma once
#include <string>

namespace pv {

// Where the program's screens, templates and stage texts are: the folder an install put beside
// the program ("../share/parvello" from its own location), else the source tree it was built from.
class AssetFolder {
public:
  // `program` is the path the program runs from (its own executable file).
  static std::string find(const std::string& program, const std::string& built_in = PARVELLO_ASSETS_DIR);
  // The running program's executable, or `fallback` (argv[0]) where the system does not say.
  static std::string own_program(const std::string& fallback);
};

}  // namespace pv
