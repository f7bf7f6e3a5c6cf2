#include "platform/engine/JsonRead.h"

namespace pv {

static bool all_numbers(const nlohmann::json& j) {
  for (const auto& x : j)
    if (!x.is_number()) return false;
  return true;
}

bool json_vec3(const nlohmann::json& j, Vec3& out) {
  if (!j.is_array() || j.size() != 3 || !all_numbers(j)) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
  return true;
}

bool json_color(const nlohmann::json& j, Color& out) {
  if (!j.is_array() || (j.size() != 3 && j.size() != 4) || !all_numbers(j)) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
  return true;
}

nlohmann::json vec3_json(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json color_json(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace pv
