#pragma once
#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/online/DbBackend.h"

namespace pv {

// The device's one database tree, kept in the data folder as database.json and saved
// atomically after every write. Every client of the same folder in this process shares it.
class EmbeddedTree : public DbBackend {
public:
  static constexpr const char* file_name = "database.json";

  static std::shared_ptr<EmbeddedTree> open(const std::string& data_dir);

  DbResult fetch(const std::vector<std::string>& path) override;
  DbResult store(const std::vector<std::string>& path, const nlohmann::json& value,
                 const std::string& text) override;
  // The whole tree as it reads back (arrays rendered).
  nlohmann::json snapshot();

private:
  explicit EmbeddedTree(const std::string& data_dir);
  void load();
  bool save(const nlohmann::json& tree);

  std::string path_;
  std::mutex mutex_;
  nlohmann::json tree_;
  // A file that could neither be read nor moved aside is never overwritten.
  bool keep_file_ = false;
};

}  // namespace pv
