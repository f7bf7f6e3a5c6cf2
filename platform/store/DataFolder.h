#pragma once
#include <map>
#include <string>

namespace pv {

// Where the game keeps its files: the command line's folder, else the XDG data home, else
// ~/.local/share.
class DataFolder {
public:
  static std::string resolve(const std::string& cli_dir);
  // Same, reading HOME and XDG_DATA_HOME from `env` instead of the process environment.
  static std::string resolve(const std::string& cli_dir,
                             const std::map<std::string, std::string>& env);
  // Creates the folder with its parents, the folder itself private to the user (0700, since
  // it can hold accounts and tokens); false (and a log line) when it cannot be made or written to.
  static bool ensure(const std::string& dir);
  // Removes the temporary files of saves that a crash cut short; returns how many.
  static int remove_leftovers(const std::string& dir);
  // `dir` + "/" + `name`, with one slash whether or not `dir` ends with one.
  static std::string file(const std::string& dir, const std::string& name);
};

}  // namespace pv
