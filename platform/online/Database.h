#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pv {

// Outcome of one database read. `exists` is false for an absent value (JSON null).
struct DbResult {
  bool ok = false;
  bool exists = false;
  // A conditional write found another value than the one it expected and wrote nothing;
  // `value` holds what it found.
  bool conflict = false;
  nlohmann::json value;
  // The value's text form: strings give their characters, numbers their decimal text (whole
  // numbers without ".0"), booleans "true"/"false", objects and arrays their JSON text.
  std::string text() const;
};

using DbCallback = std::function<void(const DbResult&)>;

class Database;

// A reference to one path of the realtime database: the root or a child by name.
class DbRef {
public:
  DbRef(Database* db, std::vector<std::string> path) : db_(db), path_(std::move(path)) {}
  DbRef child(const std::string& name) const;
  const std::vector<std::string>& path() const { return path_; }
  void get(DbCallback done) const;
  void set(const nlohmann::json& value, DbCallback done = {}) const;
  void set_raw(const std::string& json_text, DbCallback done = {}) const;
  // Writes only while the value here reads as `expected` (null: absent); see Database::put_raw_if.
  void set_raw_if(const nlohmann::json& expected, const std::string& json_text, DbCallback done) const;

private:
  Database* db_;
  std::vector<std::string> path_;
};

// One client of the database. Requests of one client are answered in the order issued.
// Completions run on a worker thread unless the client is deterministic, in which case they
// are queued and run by pump() on the caller's thread (the headless driver's frame boundary).
class Database {
public:
  virtual ~Database() = default;
  DbRef root() { return DbRef(this, {}); }
  virtual void get(const std::vector<std::string>& path, DbCallback done) = 0;
  virtual void put(const std::vector<std::string>& path, const nlohmann::json& value, DbCallback done) = 0;
  virtual void put_raw(const std::vector<std::string>& path, const std::string& json_text, DbCallback done) = 0;
  // Writes `json_text` only when the value at `path` reads as `expected` (null: absent);
  // otherwise nothing is written and the answer is a conflict. Where the database offers
  // conditional writes the check and the write are one; elsewhere the check comes just before
  // the write, so a caller that must know reads the value back.
  virtual void put_raw_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                          const std::string& json_text, DbCallback done) = 0;
  virtual void pump() = 0;
  // No request waits to be carried out or answered.
  virtual bool idle() const { return false; }
  virtual void set_offline(bool offline) = 0;
  virtual bool offline() const = 0;
  // Synchronous access for the driver and operator tools: blocks the caller, takes slash paths
  // with the same segment checks, and fails while offline. A read of an absent value gives null;
  // a write answers true once it is durable. The root itself is never written.
  virtual bool read_now(const std::string& slash_path, nlohmann::json& out) = 0;
  virtual bool write_now(const std::string& slash_path, const nlohmann::json& value) = 0;
};

}  // namespace pv
