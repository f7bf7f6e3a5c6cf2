/*
 * Stores typed preferences in one SQLite table and switches to memory_ when the database fails.
 * The constructor opens the file and, if it is corrupt, moves it aside and tries once more. While
 * db_ is set, reads and writes use two prepared statements. A failing step calls fall_back, which
 * copies the rows it can still read into memory_ and closes the database; from then on db_ is null
 * and calls go to memory_.
 */
#include "platform/store/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <type_traits>

#include "platform/engine/Log.h"
#include "platform/store/CorruptFile.h"
#include "platform/store/DataFolder.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

// `value` has no declared type, so SQLite keeps what was bound without converting it; `kind`
// records which type was meant.
const char* const schema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
const char* const select_sql = "SELECT kind, value FROM prefs WHERE key = ?1";
// The key is the primary key, so writing it again replaces the old row, kind included.
const char* const upsert_sql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
const char* const select_all_sql = "SELECT key, kind, value FROM prefs";

// These names are stored in the file and must match kind_from_name; changing one would make
// existing rows read as defaults.
template <class T>
const char* kind_name() {
  if constexpr (std::is_same_v<T, int>) return "int";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else return "text";
}

PrefKind kind_from_name(const std::string& name) {
  if (name == "int") return PrefKind::int_;
  if (name == "float") return PrefKind::float_;
  if (name == "text") return PrefKind::text;
  return PrefKind::none;
}

std::string column_string(sqlite3_stmt* stmt, int column) {
  // The text is fetched before its byte count, because fetching may convert the value and change
  // its length. Using the count also keeps embedded zero bytes.
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

// The value of the current row when it was stored with T's kind, else T's default.
template <class T>
T column_value(sqlite3_stmt* stmt, int kind_column, int value_column) {
  if (column_string(stmt, kind_column) != kind_name<T>()) return T{};
  // Taken before the value is read, since a converting read leaves the column's reported type
  // undefined.
  int type = sqlite3_column_type(stmt, value_column);
  if constexpr (std::is_same_v<T, int>) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, value_column);
    // SQLite integers have 64 bits; a stored 3000000000 does not fit a 32-bit int and reads as 0
    // instead of wrapping.
    bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return type == SQLITE_INTEGER && fits ? static_cast<int>(v) : 0;
  } else if constexpr (std::is_same_v<T, float>) {
    bool number = type == SQLITE_FLOAT || type == SQLITE_INTEGER;
    return number ? static_cast<float>(sqlite3_column_double(stmt, value_column)) : 0.0f;
  } else {
    return type == SQLITE_TEXT ? column_string(stmt, value_column) : std::string();
  }
}

void bind_value(sqlite3_stmt* stmt, int index, int value) { sqlite3_bind_int(stmt, index, value); }

void bind_value(sqlite3_stmt* stmt, int index, float value) {
  sqlite3_bind_double(stmt, index, value);
}

void bind_value(sqlite3_stmt* stmt, int index, const std::string& value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's string need not outlive
  // the call.
  sqlite3_bind_text(stmt, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Only these codes mean the file's content is bad. Others, such as a lock or a full disk, must not
// cause a sound file to be moved aside.
bool is_corruption(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const std::string& dir)
    : path_(DataFolder::file(dir, file_name)) {
  std::string why;
  Opened opened = open(why);
  // One retry only: if the move failed or the new file is bad too, the store runs from memory.
  if (opened == Opened::corrupt) {
    move_corrupt_aside(why);
    opened = open(why);
  }
  if (opened != Opened::ok) {
    // Frees whatever open left behind and nulls db_, which is what routes later calls to memory_.
    close();
    log_line("prefs: cannot use " + path_ + " (" + why +
             "); preferences are kept in memory for this session");
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { close(); }

SqlitePreferenceStore::Opened SqlitePreferenceStore::open(std::string& why) {
  // Made private before SQLite sees it; its journal takes the same mode.
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, TextFile::private_mode);
  // The mode given to open applies only to a new file, so fchmod tightens an existing one. The
  // descriptor is closed before SQLite opens the file, because closing it later would drop the
  // process's POSIX locks on that file. A failure here is left for sqlite3_open_v2 to report.
  if (fd >= 0) {
    ::fchmod(fd, TextFile::private_mode);
    ::close(fd);
  }
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                           nullptr);
  if (rc != SQLITE_OK) {
    // A failed open usually still yields a handle, which carries the message and has to be closed;
    // the constructor does that. It is null only when memory ran out.
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return Opened::failed;
  }
  // Waits up to two seconds for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(db_, 2000);

  std::string check;
  // Damage is reported as result rows while the call itself succeeds, so the text decides: a sound
  // file gives the single row "ok". The callback keeps the first row only.
  rc = sqlite3_exec(
      db_, "PRAGMA quick_check",
      [](void* out, int, char** values, char**) {
        auto& first = *static_cast<std::string*>(out);
        if (first.empty() && values[0]) first = values[0];
        return 0;
      },
      &check, nullptr);
  if (rc == SQLITE_OK && check != "ok") {
    why = "integrity check: " + check;
    return Opened::corrupt;
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, schema, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return is_corruption(rc) ? Opened::corrupt : Opened::failed;
  }
  // SQLite may quietly open a file read-only when it cannot get write access, so success above
  // does not prove that saving will work.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    why = "read-only";
    return Opened::failed;
  }
  // A prefs table of another shape means the file is not ours.
  if (sqlite3_prepare_v2(db_, select_sql, -1, &select_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, upsert_sql, -1, &upsert_, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return Opened::corrupt;
  }
  return Opened::ok;
}

// Statements go before the connection, as sqlite3_close refuses while any remain. These calls
// accept null, so this also works after a partial open or a second time.
void SqlitePreferenceStore::close() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  sqlite3_close(db_);
  select_ = upsert_ = nullptr;
  db_ = nullptr;
}

void SqlitePreferenceStore::move_corrupt_aside(const std::string& why) {
  // The connection must be gone before the rename, or it would keep hold of the moved file.
  close();
  std::string moved = CorruptFile::move_aside(path_);
  if (moved.empty()) return;
  // A journal left by the broken file must not be replayed into the fresh one.
  std::string journal = path_ + "-journal";
  // Renamed to match the moved database, so the two stay a pair.
  if (TextFile::exists(journal)) std::rename(journal.c_str(), (moved + "-journal").c_str());
  log_line("prefs: " + path_ + " is corrupt (" + why + "); moved to " + moved +
           ", starting with empty preferences");
}

void SqlitePreferenceStore::fall_back(const std::string& what) {
  // The message is read first, because the next call on the connection would overwrite it.
  log_line("prefs: " + what + " in " + path_ + " (" + sqlite3_errmsg(db_) +
           "); preferences are kept in memory for this session");
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, select_all_sql, -1, &all, nullptr) == SQLITE_OK) {
    // Copies rows until the first step that yields none, whether at the end or on an error, so a
    // failing database still gives up what it can. Rows of unknown kind are dropped.
    while (sqlite3_step(all) == SQLITE_ROW) {
      std::string key = column_string(all, 0);
      switch (kind_from_name(column_string(all, 1))) {
        case PrefKind::int_: memory_.set_int(key, column_value<int>(all, 1, 2)); break;
        case PrefKind::float_: memory_.set_float(key, column_value<float>(all, 1, 2)); break;
        case PrefKind::text: memory_.set_text(key, column_value<std::string>(all, 1, 2)); break;
        case PrefKind::none: break;
      }
    }
  }
  sqlite3_finalize(all);
  close();
}

// Returns the raw step code: SQLITE_ROW when found, SQLITE_DONE when absent, anything else an
// error. The statement stays on its row, so callers read the columns and then reset it.
int SqlitePreferenceStore::find(const std::string& key) {
  sqlite3_reset(select_);
  bind_value(select_, 1, key);
  return sqlite3_step(select_);
}

template <class T>
T SqlitePreferenceStore::get(const std::string& key) {
  if (db_) {
    int rc = find(key);
    // Copied out before the reset, which invalidates the row's columns.
    T value = rc == SQLITE_ROW ? column_value<T>(select_, 0, 1) : T{};
    // Reset at once: a pending statement would hold the read transaction open.
    sqlite3_reset(select_);
    // An absent key is a normal answer and gives the default; only a real error leaves the
    // database.
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return value;
    fall_back("cannot read key '" + key + "'");
  }
  if constexpr (std::is_same_v<T, int>) return memory_.get_int(key);
  else if constexpr (std::is_same_v<T, float>) return memory_.get_float(key);
  else return memory_.get_text(key);
}

template <class T>
void SqlitePreferenceStore::set(const std::string& key, const T& value) {
  if (db_) {
    bind_value(upsert_, 1, key);
    // SQLITE_STATIC skips the copy, which is fine because kind_name returns string literals.
    sqlite3_bind_text(upsert_, 2, kind_name<T>(), -1, SQLITE_STATIC);
    bind_value(upsert_, 3, value);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_DONE) return;
    // The old rows are copied to memory_ first, so the new value stored below replaces the key's
    // earlier one.
    fall_back("cannot save key '" + key + "'");
  }
  if constexpr (std::is_same_v<T, int>) memory_.set_int(key, value);
  else if constexpr (std::is_same_v<T, float>) memory_.set_float(key, value);
  else memory_.set_text(key, value);
}

int SqlitePreferenceStore::get_int(const std::string& key) { return get<int>(key); }

float SqlitePreferenceStore::get_float(const std::string& key) { return get<float>(key); }

std::string SqlitePreferenceStore::get_text(const std::string& key) {
  return get<std::string>(key);
}

// The argument's type picks T, and with it the kind written beside the value.
void SqlitePreferenceStore::set_int(const std::string& key, int value) { set(key, value); }

void SqlitePreferenceStore::set_float(const std::string& key, float value) { set(key, value); }

void SqlitePreferenceStore::set_text(const std::string& key, const std::string& value) {
  set(key, value);
}

PrefKind SqlitePreferenceStore::kind(const std::string& key) {
  if (db_) {
    int rc = find(key);
    // Needs only the kind column, so a row whose value does not fit its kind still reports that
    // kind.
    PrefKind kind = rc == SQLITE_ROW ? kind_from_name(column_string(select_, 0)) : PrefKind::none;
    sqlite3_reset(select_);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return kind;
    fall_back("cannot read key '" + key + "'");
  }
  return memory_.kind(key);
}

}  // namespace pv
