#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pv {

// The realtime database's tree rules. The stored ("canonical") form holds only objects and
// leaves: arrays become objects keyed "0", "1", ...; nulls and empty objects vanish. Reading
// renders objects whose keys are mostly consecutive indexes back as arrays.
class JsonTree {
public:
  static constexpr int max_depth = 32;

  // Parses JSON text no deeper than max_depth; false on anything else.
  static bool parse(const std::string& text, nlohmann::json& out);
  // Every key is a valid path segment and the value is no deeper than max_depth.
  // JSON text; bytes that are not UTF-8 are replaced rather than refused.
  static std::string dump(const nlohmann::json& value, int indent = -1);
  static bool writable(const nlohmann::json& value);
  static nlohmann::json canonical(const nlohmann::json& value);
  static nlohmann::json render(const nlohmann::json& canonical);
  // The node at `path`, or null when absent.
  static const nlohmann::json* find(const nlohmann::json& root, const std::vector<std::string>& path);
  // Writes a canonical value at `path` (null deletes) and drops the objects left empty.
  static void assign(nlohmann::json& root, const std::vector<std::string>& path, nlohmann::json value);
};

}  // namespace pv
