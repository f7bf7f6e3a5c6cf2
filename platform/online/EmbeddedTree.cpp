#include "platform/online/EmbeddedTree.h"

#include <filesystem>
#include <map>

#include "platform/engine/Log.h"
#include "platform/online/JsonTree.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace fs = std::filesystem;

std::shared_ptr<EmbeddedTree> EmbeddedTree::open(const std::string& data_dir) {
  static std::mutex registry_mutex;
  static std::map<std::string, std::weak_ptr<EmbeddedTree>> registry;
  std::error_code ec;
  std::string key = fs::weakly_canonical(fs::absolute(data_dir, ec), ec).string();
  std::lock_guard lock(registry_mutex);
  if (auto tree = registry[key].lock()) return tree;
  std::shared_ptr<EmbeddedTree> tree(new EmbeddedTree(data_dir));
  registry[key] = tree;
  return tree;
}

EmbeddedTree::EmbeddedTree(const std::string& data_dir)
    : path_((fs::path(data_dir) / file_name).string()) {
  load();
}

void EmbeddedTree::load() {
  tree_ = nullptr;
  if (!TextFile::exists(path_)) return;
  std::string text;
  nlohmann::json parsed;
  if (TextFile::read(path_, text) && JsonTree::parse(text, parsed) && JsonTree::writable(parsed)) {
    tree_ = JsonTree::canonical(parsed);
    return;
  }
  std::string kept = CorruptFile::move_aside(path_);
  if (kept.empty()) {
    keep_file_ = true;
    log_line("database: " + path_ + " is unreadable and stays as it is; writes will fail");
    return;
  }
  log_line("database: " + path_ + " was unreadable, kept as " + kept + "; starting empty");
}

bool EmbeddedTree::save(const nlohmann::json& tree) {
  if (keep_file_) {
    log_line("database: not saving over the unreadable " + path_);
    return false;
  }
  return TextFile::write_atomic(path_, JsonTree::dump(tree.is_null() ? nlohmann::json::object() : tree),
                                TextFile::private_mode);
}

DbResult EmbeddedTree::fetch(const std::vector<std::string>& path) {
  std::lock_guard lock(mutex_);
  DbResult result;
  result.ok = true;
  if (const nlohmann::json* node = JsonTree::find(tree_, path)) {
    result.exists = true;
    result.value = JsonTree::render(*node);
  }
  return result;
}

DbResult EmbeddedTree::store(const std::vector<std::string>& path, const nlohmann::json& value,
                             const std::string&) {
  std::lock_guard lock(mutex_);
  // Changed on a copy, so a failed save leaves memory and file agreeing.
  nlohmann::json next = tree_;
  JsonTree::assign(next, path, JsonTree::canonical(value));
  DbResult result;
  if (!save(next)) return result;
  tree_ = std::move(next);
  result.ok = true;
  return result;
}

nlohmann::json EmbeddedTree::snapshot() {
  std::lock_guard lock(mutex_);
  return JsonTree::render(tree_);
}

}  // namespace pv
