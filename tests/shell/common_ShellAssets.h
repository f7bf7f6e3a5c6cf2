#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "support/TestApp.h"

namespace pv::test {

// An asset folder for shell tests: the game's own launch and main screens and shell templates,
// stand-ins for the screens they lead to, and any small screen a test adds.
class ShellAssets {
public:
  ShellAssets();
  const std::string& path() const { return folder_.path(); }
  // Writes screens/NAME.json holding these objects.
  void screen(const std::string& name, const nlohmann::json& objects) const;

private:
  TempFolder folder_;
};

// The text a label shows, "" when the object is missing.
std::string shown_text(TestApp& app, const std::string& object);
// Whether an object exists and is shown with all its parents.
bool shown(TestApp& app, const std::string& object);
// Whether a line containing `part` was logged since the last call (the log is drained).
bool logged(TestApp& app, const std::string& part);

}  // namespace pv::test
