/*
 * Copies the built-in launch and main screens and shell templates into a temporary folder and
 * writes one-object screens for the places they lead to. The free functions then look at a running
 * TestApp, through its objects or its log.
 */
#include "common_ShellAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pv::test {

namespace fs = std::filesystem;

namespace {

std::string read(const fs::path& p) {
  // Binary mode copies the bytes unchanged; a file that cannot be opened gives an empty string.
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

ShellAssets::ShellAssets() {
  const fs::path built_in = PARVELLO_ASSETS_DIR;
  for (const char* file : {"screens/launch.json", "screens/main.json"}) folder_.write(file, read(built_in / file));
  for (const auto& entry : fs::directory_iterator(built_in / "prefab/shell"))
    folder_.write("prefab/shell/" + entry.path().filename().string(), read(entry.path()));
  for (const char* next : {"game_ready", "login", "shop"}) screen(next, {{{"name", "stand_in"}}});
}

// A name already in the folder is replaced, which lets a test swap a screen.
void ShellAssets::screen(const std::string& name, const nlohmann::json& objects) const {
  folder_.write("screens/" + name + ".json", nlohmann::json{{"objects", objects}}.dump());
}

std::string shown_text(TestApp& app, const std::string& object) {
  SceneObject* o = app.find(object);
  return o ? o->display_text() : "";
}

bool shown(TestApp& app, const std::string& object) {
  SceneObject* o = app.find(object);
  return o && o->active_in_hierarchy();
}

bool logged(TestApp& app, const std::string& part) {
  // Reading takes the lines away, so a second call does not see them; an empty part matches the
  // first line, which makes the call a way to empty the log.
  nlohmann::json answer = app.cmd({{"cmd", "log"}});
  for (const auto& line : answer["lines"])
    if (line.get<std::string>().find(part) != std::string::npos) return true;
  return false;
}

}  // namespace pv::test
