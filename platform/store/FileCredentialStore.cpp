/*
 * Keeps the credentials in a map and rewrites the whole JSON file when one changes. The
 * constructor loads the file once; after that get answers from the map alone, while set and remove
 * change the map first and then call save. If the file exists but cannot be read, session_only_
 * makes save return at once, so the map lives on without touching the file.
 */
#include "platform/store/FileCredentialStore.h"

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

// Parses the file's object of texts; false when it is anything else.
bool parse(const std::string& content, std::map<std::string, std::string>& out) {
  // No exceptions: a parser message could quote the file's bytes, passwords included.
  nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
  // Malformed text parses to a discarded value, which is not an object either, so this one test
  // covers both cases.
  if (!doc.is_object()) return false;
  // Filled separately so that a non-text entry halfway through leaves `out` untouched.
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : doc.items()) {
    if (!value.is_string()) return false;
    values[key] = value.get<std::string>();
  }
  out = std::move(values);
  return true;
}

}  // namespace

FileCredentialStore::FileCredentialStore(const std::string& dir)
    : path_(DataFolder::file(dir, file_name)) {
  load();
}

void FileCredentialStore::load() {
  std::string content;
  if (!TextFile::read(path_, content)) {
    // An unreadable file may still hold the other slots' passwords: never overwrite it.
    if (TextFile::exists(path_)) {
      session_only_ = true;
      log_line("credentials: " + path_ + " cannot be read; changes are kept for this session only");
    }
    return;
  }
  restrict_permissions();
  if (parse(content, values_)) return;
  std::string moved = CorruptFile::move_aside(path_);
  log_line("credentials: " + path_ + " is corrupt" +
           (moved.empty() ? std::string() : "; moved to " + moved) +
           ", starting with no saved credentials");
}

void FileCredentialStore::restrict_permissions() {
  struct stat st {};
  // The mask keeps the group and other bits: 0644 leaves 044 and is restricted, 0600 leaves 0 and
  // is skipped.
  if (::stat(path_.c_str(), &st) != 0 || (st.st_mode & 077) == 0) return;
  if (::chmod(path_.c_str(), TextFile::private_mode) == 0) {
    log_line("credentials: " + path_ + " was readable by others; restricted to the owner");
  } else {
    log_line("credentials: " + path_ + " is readable by others and cannot be restricted");
  }
}

std::string FileCredentialStore::get(const std::string& key) {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void FileCredentialStore::set(const std::string& key, const std::string& value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = value;
  save(key);
}

void FileCredentialStore::remove(const std::string& key) {
  if (values_.erase(key) > 0) save(key);
}

void FileCredentialStore::save(const std::string& changed_key) {
  if (session_only_) return;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    try {
      // A trial dump of each entry alone: one invalid string in the full document would make its
      // dump throw, and no entry would be saved.
      nlohmann::json::object({{key, value}}).dump();
    } catch (const nlohmann::json::exception&) {
      // Only invalid UTF-8 gets here; the message would quote the value, so it is not logged.
      log_line("credentials: '" + key + "' is not valid UTF-8; kept for this session only");
      continue;
    }
    doc[key] = value;
  }
  // A failed write leaves the map as it is, so get still returns the new value.
  if (!TextFile::write_atomic(path_, doc.dump(2) + "\n", TextFile::private_mode)) {
    log_line("credentials: cannot save '" + changed_key + "'; kept for this session only");
  }
}

}  // namespace pv
