#pragma once
#include <string>

#include "platform/engine/Vec3.h"

namespace pv {

class Engine;
class SceneObject;

// Placing Dedi Duvuzev's templates the way the game asks for them.
class DuelTemplates {
public:
  static constexpr int most = 20;  // numbered templates considered: stem + 0 .. stem + 19

  // How many of stem + 0, stem + 1, ... exist, stopping at the first missing one.
  static int count(Engine& engine, const std::string& stem);
  // The rotation a template is saved with (none when it has none or is missing).
  static Vec3 rotation_of(Engine& engine, const std::string& path);
  // A copy of one of the numbered templates, picked uniformly, at `position` with the
  // template's rotation; null (with a log line) when there is none.
  static SceneObject* place_one_of(Engine& engine, const std::string& stem, const Vec3& position);
  // A copy of a template at `position` with its own rotation.
  static SceneObject* place(Engine& engine, const std::string& path, const Vec3& position);
};

}  // namespace pv
