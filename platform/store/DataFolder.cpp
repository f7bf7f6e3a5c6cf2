/*
 * Chooses the data folder, makes sure it exists and can be written, and builds paths inside it.
 * The one-argument resolve copies the two variables into a map and passes it to the other
 * overload, which decides from its arguments alone.
 */
#include "platform/store/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/store/TextFile.h"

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
    // An unset variable stays out of the map, because a null pointer must not be turned into a
    // std::string.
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
  // Trailing slashes go first: the parent path of "a/b/" is "a/b", so create_directories would
  // make the folder itself, without the 0700 mode.
  std::string leaf = dir;
  while (leaf.size() > 1 && leaf.back() == '/') leaf.pop_back();
  std::filesystem::path folder(leaf);
  if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), ec);
  // EEXIST is the normal case on later runs; the is_directory test below then refuses a plain file
  // of that name.
  if (!ec && ::mkdir(leaf.c_str(), 0700) != 0 && errno != EEXIST)
    ec.assign(errno, std::generic_category());
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    log_line("data folder: cannot create " + dir + (ec ? ": " + ec.message() : ""));
    return false;
  }
  // Adding entries to a directory takes both write and search permission.
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    log_line("data folder: " + dir + " is not writable");
    return false;
  }
  return true;
}

int DataFolder::remove_leftovers(const std::string& dir) {
  std::error_code ec;
  int removed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    // is_regular_file follows links, so links need their own test to be left alone.
    if (!TextFile::is_temporary(name) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
    if (std::filesystem::remove(entry.path(), ec)) ++removed;
  }
  if (removed > 0) log_line("data folder: removed " + std::to_string(removed) + " unfinished save(s)");
  return removed;
}

std::string DataFolder::file(const std::string& dir, const std::string& name) {
  if (!dir.empty() && dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace pv
