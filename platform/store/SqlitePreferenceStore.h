#pragma once
#include <string>

#include "platform/store/MemoryPreferenceStore.h"
#include "platform/store/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pv {

// Preferences in an SQLite table (key -> kind, value) in the data folder. A corrupt database
// is moved aside and replaced by an empty one; when the database cannot be used at all, the
// store keeps the values in memory for the rest of the session.
class SqlitePreferenceStore : public PreferenceStore {
public:
  static constexpr const char* file_name = "prefs.sqlite";

  explicit SqlitePreferenceStore(const std::string& dir);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // False once the store has fallen back to memory.
  bool persistent() const { return db_ != nullptr; }
  const std::string& path() const { return path_; }

  int get_int(const std::string& key) override;
  float get_float(const std::string& key) override;
  std::string get_text(const std::string& key) override;
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_text(const std::string& key, const std::string& value) override;
  PrefKind kind(const std::string& key) override;

private:
  enum class Opened { ok, corrupt, failed };

  Opened open(std::string& why);
  void close();
  void move_corrupt_aside(const std::string& why);
  // Copies what can still be read into memory and closes the database.
  void fall_back(const std::string& what);
  int find(const std::string& key);
  template <class T>
  T get(const std::string& key);
  template <class T>
  void set(const std::string& key, const T& value);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  MemoryPreferenceStore memory_;
};

}  // namespace pv
