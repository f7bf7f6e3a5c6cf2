/*
 * Keeps one JSON tree per data folder in memory and writes it to disk from a saver thread. Stores
 * change the tree under mutex_ and raise changes_; the saver copies the tree, writes it unlocked
 * and records the outcome in saved_upto_ or failed_at_. commit() compares those counters with the
 * count it started from, so a store is durable only once a later commit() returns true.
 */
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
  // Weak pointers let a tree go with its last client; a later open() then loads the file again.
  static std::map<std::string, std::weak_ptr<EmbeddedTree>> registry;
  std::error_code ec;
  // Different spellings of one folder must give one key, or two trees would overwrite each other's
  // file.
  std::string key = fs::weakly_canonical(fs::absolute(data_dir, ec), ec).string();
  // Held while the tree is constructed, so two simultaneous first calls cannot both load the
  // folder.
  std::lock_guard lock(registry_mutex);
  if (auto tree = registry[key].lock()) return tree;
  std::shared_ptr<EmbeddedTree> tree(new EmbeddedTree(data_dir));
  registry[key] = tree;
  return tree;
}

EmbeddedTree::EmbeddedTree(const std::string& data_dir)
    : path_((fs::path(data_dir) / file_name).string()) {
  std::error_code ec;
  // Checked once: a folder created later is not noticed by this tree, whose writes go on failing.
  no_folder_ = !fs::is_directory(data_dir, ec);
  // Needs no lock, because the saver starts only afterwards.
  load();
  saver_ = std::thread([this] { save_loop(); });
}

EmbeddedTree::~EmbeddedTree() {
  {
    // Setting stop_ under the lock keeps the saver from missing the wake-up between testing its
    // condition and going to sleep.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  saver_.join();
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
  // Moving the bad file away frees its name for the next save. If that fails, keep_file_ makes
  // change() refuse every write.
  std::string kept = CorruptFile::move_aside(path_);
  if (kept.empty()) {
    keep_file_ = true;
    log_line("database: " + path_ + " is unreadable and stays as it is; writes will fail");
    return;
  }
  log_line("database: " + path_ + " was unreadable, kept as " + kept + "; starting empty");
}

bool EmbeddedTree::save(const nlohmann::json& tree) {
  // An empty tree is null in memory but is written as {}.
  return TextFile::write_atomic(path_, JsonTree::dump(tree.is_null() ? nlohmann::json::object() : tree),
                                TextFile::private_mode);
}

void EmbeddedTree::save_loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A failed save is tried again with the next write, or once more on the way out.
    wake_.wait(lock, [&] { return stop_ || (changes_ != saved_upto_ && changes_ != failed_at_); });
    // True here only when stopping with nothing left to save. A stop after a failed save passes on
    // to one more attempt.
    if (changes_ == saved_upto_ || (changes_ == failed_at_ && !stop_)) {
      if (stop_) return;
      continue;
    }
    // Taken under the same lock as the copy, so the number matches its contents. If changes_ goes
    // from 5 to 7 during the save, saved_upto_ becomes 5 and the next round saves the other two.
    uint64_t upto = changes_;
    nlohmann::json copy = tree_;  // saved without holding up readers and writers
    lock.unlock();
    bool ok = save(copy);
    lock.lock();
    ++saves_;
    if (ok) {
      saved_upto_ = upto;
    } else {
      failed_at_ = upto;
      log_line("database: " + path_ + " could not be saved; the changes are kept and saved with the next one");
    }
    saved_.notify_all();
    // When stopping, a good save is followed by another if writes came meanwhile; a failed one
    // ends the thread, so quitting cannot loop on a broken disk.
    if (stop_ && (ok ? changes_ == saved_upto_ : true)) return;
  }
}

bool EmbeddedTree::flush() { return commit(); }

bool EmbeddedTree::commit() {
  std::unique_lock lock(mutex_);
  const uint64_t upto = changes_;
  // Compares with >= because one save may cover later writes too: waiting for 5, a save up to 7 is
  // enough. With no new write since a failed save, this returns false at once and does not retry.
  saved_.wait(lock, [&] { return saved_upto_ >= upto || failed_at_ >= upto; });
  return saved_upto_ >= upto;
}

long EmbeddedTree::saves() const {
  std::lock_guard lock(mutex_);
  return saves_;
}

DbResult EmbeddedTree::fetch(const std::vector<std::string>& path) {
  std::lock_guard lock(mutex_);
  DbResult result;
  result.ok = true;
  // An absent node is still a successful answer, with exists left as it was.
  if (const nlohmann::json* node = JsonTree::find(tree_, path)) {
    result.exists = true;
    result.value = JsonTree::render(*node);
  }
  return result;
}

bool EmbeddedTree::change(const std::vector<std::string>& path, const nlohmann::json& value) {
  // Refuses before touching the tree, so memory does not hold changes that can never be saved. The
  // caller holds mutex_.
  if (keep_file_ || no_folder_) {
    log_line(keep_file_ ? "database: not saving over the unreadable " + path_
                        : "database: no folder to save " + path_ + " in");
    return false;
  }
  JsonTree::assign(tree_, path, JsonTree::canonical(value));
  ++changes_;
  wake_.notify_one();
  return true;
}

DbResult EmbeddedTree::store(const std::vector<std::string>& path, const nlohmann::json& value,
                             const std::string&) {
  DbResult result;
  std::lock_guard lock(mutex_);
  result.ok = change(path, value);
  return result;
}

DbResult EmbeddedTree::store_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                                const nlohmann::json& value, const std::string&) {
  DbResult result;
  std::lock_guard lock(mutex_);
  const nlohmann::json* node = JsonTree::find(tree_, path);
  nlohmann::json found = node ? *node : nlohmann::json(nullptr);
  // Comparing and writing under one lock leaves no gap for another client's store. Both sides are
  // canonical, so an expected [1,2] matches a stored {"0":1,"1":2}. A mismatch writes nothing and
  // still sets ok, since the request was answered.
  if (found != JsonTree::canonical(expected)) {
    result.ok = result.conflict = true;
    result.exists = node != nullptr;
    result.value = JsonTree::render(found);
    return result;
  }
  result.ok = change(path, value);
  return result;
}

nlohmann::json EmbeddedTree::snapshot() {
  std::lock_guard lock(mutex_);
  return JsonTree::render(tree_);
}

}  // namespace pv
