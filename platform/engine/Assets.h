#pragma once
#include <cstddef>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace pv {

// Screens, templates and text assets, read from one folder by path.
class Assets {
public:
  explicit Assets(std::string root = PARVELLO_ASSETS_DIR);
  const std::string& root() const { return root_; }

  // Parsed screen "assets/screens/NAME.json"; false (with a log line) when missing or malformed.
  bool screen(const std::string& name, nlohmann::json& out, std::string& file);
  // Parsed template "assets/PATH.json" (e.g. "prefab/heart"; "particle/NAME" is
  // "prefab/particle/NAME"), cached; null when it cannot be read. The cache holds it for as long
  // as the assets live (an object is placed from it without a copy).
  const nlohmann::json* prefab(const std::string& path, std::string& file);
  // Text assets (stage files) are small; anything larger is refused.
  static constexpr size_t max_text_bytes = 4u << 20;

  // A text asset, byte-exact: "assets/PATH.txt", else "assets/PATH"; refused above 4 MB.
  bool text(const std::string& path, std::string& out);
  // A file below the root by relative path (pictures, sounds), if present.
  std::string file_path(const std::string& relative) const;

private:
  bool safe(const std::string& path) const;
  bool read_json(const std::string& file, nlohmann::json& out);
  std::string root_;
  std::map<std::string, nlohmann::json> prefab_cache_;
};

}  // namespace pv
