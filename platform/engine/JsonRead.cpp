/*
 * Converts between JSON values and ints, floats, vectors and colours. The vector and colour
 * readers build on json_float() and fill a local first, so a bad last element cannot leave the
 * caller with a half-written value.
 */
#include "platform/engine/JsonRead.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace pv {

bool json_int(const nlohmann::json& j, int& out) {
  if (j.is_number_integer()) {
    if (j.is_number_unsigned()) {
      // Unsigned values are read as such, since one above the signed 64-bit range would turn
      // negative and slip past the lower checks. 3000000000 is refused here.
      auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
      out = static_cast<int>(u);
      return true;
    }
    auto v = j.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_number_float()) return false;
  // A fraction is no whole number: 2.5 is refused, not cut to 2 (2.0 is 2).
  double d = j.get<double>();
  if (!std::isfinite(d) || std::trunc(d) != d) return false;
  // The range has to be checked before the cast, which is undefined for a double outside int.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(d);
  return true;
}

bool json_float(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  // 1e39 is a finite double but becomes infinity as a float, so the check follows the narrowing.
  float f = static_cast<float>(j.get<double>());
  if (!std::isfinite(f)) return false;
  out = f;
  return true;
}

bool json_vec3(const nlohmann::json& j, Vec3& out) {
  Vec3 v;
  if (!j.is_array() || j.size() != 3 || !json_float(j[0], v.x) || !json_float(j[1], v.y) || !json_float(j[2], v.z))
    return false;
  out = v;
  return true;
}

bool json_color(const nlohmann::json& j, Color& out) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) return false;
  // With three elements the alpha keeps Color's default.
  Color c;
  if (!json_float(j[0], c.r) || !json_float(j[1], c.g) || !json_float(j[2], c.b) ||
      (j.size() == 4 && !json_float(j[3], c.a)))
    return false;
  out = c;
  return true;
}

nlohmann::json vec3_json(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json color_json(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace pv
