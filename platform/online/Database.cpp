/*
 * Gives a read value its text form, and lets a DbRef pass its calls on to the client together with
 * the path it holds.
 */
#include "platform/online/Database.h"

#include <cmath>
#include <cstdint>

#include "platform/online/JsonTree.h"

namespace pv {

std::string DbResult::text() const {
  // Absent and null values both give an empty text, which a stored empty string gives too.
  if (!exists) return {};
  switch (value.type()) {
    case nlohmann::json::value_t::string:
      return value.get<std::string>();
    case nlohmann::json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case nlohmann::json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case nlohmann::json::value_t::number_float: {
      // 12.0 gives "12", while 2.5 goes to the JSON form. Below 9.0e15 a double holds whole
      // numbers exactly and fits the 64-bit cast.
      double d = value.get<double>();
      // Whole numbers read back from JSON text as floats still show without ".0".
      if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15) {
        return std::to_string(static_cast<std::int64_t>(d));
      }
      return JsonTree::dump(value);
    }
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      return {};
    default:
      return JsonTree::dump(value);
  }
}

// Copies the path and extends the copy, so this reference stays as it was and no request is made.
DbRef DbRef::child(const std::string& name) const {
  std::vector<std::string> path = path_;
  path.push_back(name);
  return DbRef(db_, std::move(path));
}

// The client is held by plain pointer and must still exist when a request is made.
void DbRef::get(DbCallback done) const { db_->get(path_, std::move(done)); }

void DbRef::set(const nlohmann::json& value, DbCallback done) const {
  db_->put(path_, value, std::move(done));
}

void DbRef::set_raw(const std::string& json_text, DbCallback done) const {
  db_->put_raw(path_, json_text, std::move(done));
}

void DbRef::set_raw_if(const nlohmann::json& expected, const std::string& json_text, DbCallback done) const {
  db_->put_raw_if(path_, expected, json_text, std::move(done));
}

}  // namespace pv
