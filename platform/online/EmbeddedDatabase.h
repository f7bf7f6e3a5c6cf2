#pragma once
#include <memory>
#include <string>

#include "platform/online/QueuedDatabase.h"

namespace pv {

class EmbeddedTree;

// The default database: a JSON tree in the data folder, shared by every client of that folder.
// Requests are answered from a worker thread, or at pump() when deterministic.
class EmbeddedDatabase : public QueuedDatabase {
public:
  EmbeddedDatabase(const std::string& data_dir, bool deterministic);
  // Waits until the tree's writes so far are saved; false when the last save failed.
  bool flush();

  // Operator tools: replace the folder's whole database with a JSON file, or write it out
  // (pretty-printed) to one. False, with a log line and the database untouched, on failure.
  static bool import_file(const std::string& data_dir, const std::string& file);
  static bool export_file(const std::string& data_dir, const std::string& file);

private:
  EmbeddedDatabase(std::shared_ptr<EmbeddedTree> tree, bool deterministic);
  std::shared_ptr<EmbeddedTree> tree_;
};

}  // namespace pv
