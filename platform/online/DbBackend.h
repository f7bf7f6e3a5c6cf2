#pragma once
#include <chrono>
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
  // Stores only while the value at `path` reads as `expected` (null: absent); otherwise the
  // answer is a conflict holding what is there.
  virtual DbResult store_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                            const nlohmann::json& value, const std::string& text) = 0;
  // Makes every store so far durable; false when that failed. Answers of stores wait for it.
  virtual bool commit() { return true; }
  // The client is going: requests still pending give up by `deadline`, silently.
  virtual void quit_by(std::chrono::steady_clock::time_point) {}
};

}  // namespace pv
