/*
 * Joins the queueing client to the shared tree of a data folder, and adds import and export of the
 * whole tree. Both tools go through EmbeddedTree::open(), so when the folder is already in use in
 * this process they act on the live tree, not on the file behind it.
 */
#include "platform/online/EmbeddedDatabase.h"

#include "platform/engine/Log.h"
#include "platform/online/EmbeddedTree.h"
#include "platform/online/JsonTree.h"
#include "platform/store/TextFile.h"

namespace pv {

EmbeddedDatabase::EmbeddedDatabase(const std::string& data_dir, bool deterministic)
    : EmbeddedDatabase(EmbeddedTree::open(data_dir), deterministic) {}

// The base is initialised before tree_, so it gets its copy of the pointer before the move empties
// the parameter.
EmbeddedDatabase::EmbeddedDatabase(std::shared_ptr<EmbeddedTree> tree, bool deterministic)
    : QueuedDatabase(tree, deterministic), tree_(std::move(tree)) {}

bool EmbeddedDatabase::flush() { return tree_->flush(); }

bool EmbeddedDatabase::import_file(const std::string& data_dir, const std::string& file) {
  std::string text;
  if (!TextFile::read(file, text)) {
    log_line("database: cannot read " + file);
    return false;
  }
  nlohmann::json value;
  if (!JsonTree::parse(text, value) || !JsonTree::writable(value)) {
    log_line("database: " + file + " is not a database (JSON with valid keys)");
    return false;
  }
  auto tree = EmbeddedTree::open(data_dir);
  // store() changes only memory; flush() then waits for the disk, so success means the file was
  // written.
  return tree->store({}, value, text).ok && tree->flush();
}

bool EmbeddedDatabase::export_file(const std::string& data_dir, const std::string& file) {
  nlohmann::json tree = EmbeddedTree::open(data_dir)->snapshot();
  if (tree.is_null()) tree = nlohmann::json::object();
  return TextFile::write_atomic(file, JsonTree::dump(tree, 2) + "\n", TextFile::private_mode);
}

}  // namespace pv
