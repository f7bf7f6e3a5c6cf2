#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Vec3.h"

namespace pv {

// Lenient readers for data files: each leaves `out` unchanged and returns false on a value of
// the wrong shape.
bool json_vec3(const nlohmann::json& j, Vec3& out);
// A number that fits an int (a fraction is cut toward zero) / a finite float; nothing else.
bool json_int(const nlohmann::json& j, int& out);
bool json_float(const nlohmann::json& j, float& out);
bool json_color(const nlohmann::json& j, Color& out);
nlohmann::json vec3_json(const Vec3& v);
nlohmann::json color_json(const Color& c);

template <class T>
T json_or(const nlohmann::json& obj, const char* key, T fallback) {
  if (!obj.is_object()) return fallback;
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : fallback;
  } else if constexpr (std::is_same_v<T, bool>) {
    return it->is_boolean() ? it->template get<bool>() : fallback;
  } else if constexpr (std::is_same_v<T, int>) {
    int v = fallback;
    return json_int(*it, v) ? v : fallback;
  } else if constexpr (std::is_same_v<T, float>) {
    float v = fallback;
    return json_float(*it, v) ? v : fallback;
  } else {
    return it->is_number() ? it->template get<T>() : fallback;
  }
}

}  // namespace pv
