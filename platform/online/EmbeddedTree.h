#pragma once
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/online/DbBackend.h"

namespace pv {

// The device's one database tree, kept in the data folder as database.json. Every client of
// the same folder in this process shares it. A write changes the tree in memory; the tree's own
// thread saves it (written, synced, renamed over the old file), one save for however many
// writes came meanwhile. A write is answered only after commit() has seen it saved, on the
// client's worker (or at the headless frame boundary), so what was answered survives a crash.
// The last writes are saved before the tree goes (a quit waits for them).
class EmbeddedTree : public DbBackend {
public:
  static constexpr const char* file_name = "database.json";

  static std::shared_ptr<EmbeddedTree> open(const std::string& data_dir);
  ~EmbeddedTree() override;

  DbResult fetch(const std::vector<std::string>& path) override;
  DbResult store(const std::vector<std::string>& path, const nlohmann::json& value,
                 const std::string& text) override;
  DbResult store_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                    const nlohmann::json& value, const std::string& text) override;
  // Waits until every write so far is saved; false when the save that held them failed.
  bool commit() override;
  // The whole tree as it reads back (arrays rendered).
  nlohmann::json snapshot();
  // Waits until every write so far is saved; false when the last save failed.
  bool flush();
  // Saves made so far (each may hold many writes).
  long saves() const;

private:
  explicit EmbeddedTree(const std::string& data_dir);
  void load();
  bool save(const nlohmann::json& tree);
  // A change to the tree, made under the lock; false (with a log line) where nothing may be saved.
  bool change(const std::vector<std::string>& path, const nlohmann::json& value);
  void save_loop();

  std::string path_;
  mutable std::mutex mutex_;
  nlohmann::json tree_;
  // A file that could neither be read nor moved aside is never overwritten, and nothing is
  // written into a folder that is not there.
  bool keep_file_ = false;
  bool no_folder_ = false;

  std::condition_variable wake_, saved_;
  uint64_t changes_ = 0;      // writes so far
  uint64_t saved_upto_ = 0;   // the writes the file holds
  uint64_t failed_at_ = 0;    // the writes a failed save tried to hold (retried on the next)
  long saves_ = 0;
  bool stop_ = false;
  std::thread saver_;
};

}  // namespace pv
