#pragma once
#include <cstdint>

namespace pv {

class SceneObject;

// A reference to a scene object for holders outside the registered fields (plain helper
// classes): get() is the object until it is freed (the end of the frame it was removed in),
// null after, even if a new object takes the same memory. Main thread only.
//
//   ObjectRef tank_ = engine.instantiate(...);
//   if (SceneObject* t = tank_.get(); t && !t->removed()) t->add_force(...);
class ObjectRef {
public:
  ObjectRef() = default;
  ObjectRef(SceneObject* object);  // NOLINT: converts like the pointer it stands for

  SceneObject* get() const;
  SceneObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

private:
  friend class SceneObject;
  static uint64_t track(const SceneObject* object);
  static void untrack(const SceneObject* object);

  SceneObject* object_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace pv
