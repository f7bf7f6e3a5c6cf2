#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/online/Database.h"

namespace pv {

// Where a database client's requests are carried out. Called from the client's worker thread
// and, for the synchronous calls, from the caller's thread, so implementations lock their state.
// Paths and values reach here already checked.
class DbBackend {
public:
  virtual ~DbBackend() = default;
  virtual DbResult fetch(const std::vector<std::string>& path) = 0;
  // `value` is the parsed form of `text`.
  virtual DbResult store(const std::vector<std::string>& path, const nlohmann::json& value,
                         const std::string& text) = 0;
};

}  // namespace pv
