/*
 * Turns asset names into paths below one root folder and reads them as JSON, text or plain file
 * paths. Each public lookup passes its name through safe() before touching the disk, and failed
 * reads are logged and reported to the caller. Only templates are cached.
 */
#include "platform/engine/Assets.h"

#include <filesystem>

#include "platform/engine/Log.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace fs = std::filesystem;

// "assets//" becomes "assets", while a lone "/" is kept.
Assets::Assets(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

bool Assets::safe(const std::string& path) const {
  // Asset paths come from data files; keep them inside the asset folder.
  if (path.empty() || path.front() == '/') return false;
  // Compares whole path parts, so "a/../b" is refused but "a..b" is allowed.
  for (const auto& part : fs::path(path))
    if (part == "..") return false;
  return true;
}

bool Assets::read_json(const std::string& file, nlohmann::json& out) {
  std::string text;
  if (!TextFile::read(file, text, TextFile::Links::follow)) {
    log_line("asset missing: " + file);
    return false;
  }
  // Exceptions are switched off, so malformed text gives a discarded value instead of a throw.
  out = nlohmann::json::parse(text, nullptr, false);
  if (out.is_discarded()) {
    log_line("asset is not valid JSON: " + file);
    return false;
  }
  return true;
}

bool Assets::screen(const std::string& name, nlohmann::json& out, std::string& file) {
  file = root_ + "/screens/" + name + ".json";
  if (!safe(name)) {
    log_line("bad screen name: " + name);
    return false;
  }
  return read_json(file, out);
}

const nlohmann::json* Assets::prefab(const std::string& path_in, std::string& file) {
  // Effects are named "particle/NAME" by the logic and kept with the other templates.
  const std::string path = path_in.rfind("particle/", 0) == 0 ? "prefab/" + path_in : path_in;
  // Set before the cache is asked, so the caller gets the file name on a hit too.
  file = root_ + "/" + path + ".json";
  if (auto it = prefab_cache_.find(path); it != prefab_cache_.end()) return &it->second;
  if (!safe(path)) {
    log_line("bad template path: " + path);
    return nullptr;
  }
  nlohmann::json data;
  if (!read_json(file, data)) return nullptr;
  // Map entries stay in place as others are added, so pointers handed out earlier remain valid.
  // Failures are not cached and are tried again.
  return &(prefab_cache_[path] = std::move(data));
}

bool Assets::text(const std::string& path, std::string& out) {
  if (!safe(path)) {
    log_line("bad text asset path: " + path);
    return false;
  }
  for (const std::string& file : {root_ + "/" + path + ".txt", root_ + "/" + path}) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    if (TextFile::read(file, out, TextFile::Links::follow, max_text_bytes)) return true;
    // A ".txt" file that exists but cannot be read ends the search; the bare name is not tried
    // after it.
    log_line("text asset refused: " + path);
    return false;
  }
  log_line("text asset missing: " + path);
  return false;
}

std::string Assets::file_path(const std::string& relative) const {
  if (!safe(relative)) return "";
  std::string file = root_ + "/" + relative;
  std::error_code ec;
  return fs::is_regular_file(file, ec) ? file : "";
}

}  // namespace pv
