#pragma once
#include <optional>
#include <vector>

#include "platform/engine/Vec3.h"

namespace pv {

class SceneObject;
class Screen;

struct RayHit {
  SceneObject* object = nullptr;
  Vec3 point;
  float distance = 0;
};

struct TriggerContact {
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

// The physics world behind the objects' rigid bodies and colliders. step() advances one
// fixed step and reports trigger contacts that began in it.
class Physics {
public:
  virtual ~Physics() = default;
  virtual void step(Screen& screen, float dt, std::vector<TriggerContact>& began) = 0;
  virtual std::optional<RayHit> raycast(Screen& screen, const Vec3& origin, const Vec3& direction, float max_distance) = 0;
  virtual void forget(SceneObject* object) = 0;  // the object is being removed
  virtual void clear() = 0;                      // the screen is being unloaded
  // Nothing would move or meet in the next step while the screen stands as it is.
  virtual bool at_rest() const { return false; }
};

}  // namespace pv
