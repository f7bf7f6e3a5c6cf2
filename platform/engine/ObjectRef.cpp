#include "platform/engine/ObjectRef.h"

#include <unordered_map>

#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

// Every object that exists, with the number it was given when made; numbers are never reused.
std::unordered_map<const SceneObject*, uint64_t>& living() {
  static std::unordered_map<const SceneObject*, uint64_t> map;
  return map;
}

uint64_t next_id = 0;

}  // namespace

ObjectRef::ObjectRef(SceneObject* object) : object_(object), id_(object ? object->id_ : 0) {}

SceneObject* ObjectRef::get() const {
  if (!object_) return nullptr;
  auto it = living().find(object_);
  return it != living().end() && it->second == id_ ? object_ : nullptr;
}

uint64_t ObjectRef::track(const SceneObject* object) {
  uint64_t id = ++next_id;
  living()[object] = id;
  return id;
}

void ObjectRef::untrack(const SceneObject* object) { living().erase(object); }

}  // namespace pv
