/*
 * Picks one of a template's numbered variants by counting those that exist and drawing an index,
 * then instantiates it with the rotation read from its own JSON data.
 */
#include "games/dediduvuzev/DuelTemplates.h"

#include "platform/engine/Engine.h"
#include "platform/engine/JsonRead.h"
#include "platform/engine/Log.h"

namespace pv {

int DuelTemplates::count(Engine& engine, const std::string& stem) {
  // Numbers must run without a gap: with 0, 1 and 3 present the count is 2, so number 3 is out of
  // reach of the draw.
  int n = 0;
  while (n < most && !engine.assets().file_path(stem + std::to_string(n) + ".json").empty()) ++n;
  return n;
}

Vec3 DuelTemplates::rotation_of(Engine& engine, const std::string& path) {
  std::string file;
  const nlohmann::json* data = engine.assets().prefab(path, file);
  if (!data) return {};
  Vec3 r;
  if (data->is_object() && data->contains("rotation")) json_vec3(data->at("rotation"), r);
  return r;
}

SceneObject* DuelTemplates::place_one_of(Engine& engine, const std::string& stem, const Vec3& position) {
  int n = count(engine, stem);
  if (n == 0) {
    log_line("dediduvuzev: no template " + stem + "0");
    return nullptr;
  }
  return place(engine, stem + std::to_string(engine.random_int(0, n - 1)), position);
}

SceneObject* DuelTemplates::place(Engine& engine, const std::string& path, const Vec3& position) {
  return engine.instantiate(path, position, rotation_of(engine, path));
}

}  // namespace pv
