#pragma once
#include <string>
#include <vector>

namespace pv {

// Path segments (and value keys) of the realtime database. A segment that could change which
// node a request addresses (empty, or holding . $ # [ ] / or a control character) or that is
// longer than the database allows is refused; everything else travels percent-encoded.
class DbPath {
public:
  // The hosted database's longest key; longer ones are refused before anything is sent.
  static constexpr size_t max_key_bytes = 768;
  static bool valid_segment(const std::string& segment);
  static bool valid(const std::vector<std::string>& path);
  // "a/b/c" (a leading or trailing "/" is allowed; "" and "/" are the root). False when a
  // segment is refused.
  static bool split(const std::string& slash_path, std::vector<std::string>& out);
  static std::string join(const std::vector<std::string>& path);
  static std::string encode(const std::vector<std::string>& path);
  static std::string percent_encode(const std::string& text);
};

}  // namespace pv
