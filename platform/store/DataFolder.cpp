#include "platform/store/DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"

namespace pv {

namespace {

std::string env_value(const std::map<std::string, std::string>& env, const char* name) {
  auto it = env.find(name);
  return it == env.end() ? std::string() : it->second;
}

}  // namespace

std::string DataFolder::resolve(const std::string& cli_dir) {
  std::map<std::string, std::string> env;
  for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
    if (const char* value = std::getenv(name)) env[name] = value;
  }
  return resolve(cli_dir, env);
}

std::string DataFolder::resolve(const std::string& cli_dir,
                                const std::map<std::string, std::string>& env) {
  if (!cli_dir.empty()) return cli_dir;
  // A relative XDG path is invalid by the XDG rules and is ignored.
  std::string xdg = env_value(env, "XDG_DATA_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg + "/parvello";
  std::string home = env_value(env, "HOME");
  if (!home.empty()) return home + "/.local/share/parvello";
  log_line("data folder: neither HOME nor XDG_DATA_HOME is set; using ./parvello-data");
  return "parvello-data";
}

bool DataFolder::ensure(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    log_line("data folder: cannot create " + dir + (ec ? ": " + ec.message() : ""));
    return false;
  }
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    log_line("data folder: " + dir + " is not writable");
    return false;
  }
  return true;
}

std::string DataFolder::file(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace pv
