/*
 * Reads and writes a behaviour's data fields by name, turning them into JSON and back. Each entry
 * holds an untyped address and a kind, and a switch on the kind picks the cast, so the two must
 * agree. The fields stay where the behaviour keeps them, and the table works on them in place.
 * JSON coming in passes through set, which resolves object references itself and leaves the other
 * kinds to set_plain. Object references go out as names, and copying between tables sends them
 * through a remap.
 */
#include "platform/engine/FieldTable.h"

#include "platform/engine/JsonRead.h"
#include "platform/engine/SceneObject.h"

namespace pv {

namespace {

template <class T, class Read>
bool read_list(const nlohmann::json& j, std::vector<T>& out, Read&& read) {
  // The list is built aside and moved in only when every element was read, so [1, "x"] for an int
  // list returns false and leaves the old list whole. An empty array is accepted and empties the
  // field.
  if (!j.is_array()) return false;
  std::vector<T> tmp;
  for (const auto& x : j) {
    T v{};
    if (!read(x, v)) return false;
    tmp.push_back(v);
  }
  out = std::move(tmp);
  return true;
}

bool read_int(const nlohmann::json& j, int& v) { return json_int(j, v); }
bool read_float(const nlohmann::json& j, float& v) { return json_float(j, v); }

bool read_text(const nlohmann::json& j, std::string& v) {
  if (!j.is_string()) return false;
  v = j.get<std::string>();
  return true;
}

}  // namespace

// A null or removed object gives JSON null, so the pointer must still be readable, if only as the
// tombstone. Only the object's own name is written, not its path.
nlohmann::json object_ref_json(const SceneObject* o) {
  return (o && !o->removed()) ? nlohmann::json(o->name) : nlohmann::json(nullptr);
}

// Scans in the order of adding, so the first of two equal names wins. The result points into
// entries_, and a later add may move that storage, so don't keep it across one.
const FieldTable::Entry* FieldTable::find(const std::string& name) const {
  for (const auto& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

bool FieldTable::set_plain(const Entry& e, const nlohmann::json& value) {
  switch (e.kind) {
    case Kind::int_: return read_int(value, *static_cast<int*>(e.ptr));
    case Kind::float_: return read_float(value, *static_cast<float*>(e.ptr));
    case Kind::bool_:
      if (value.is_boolean()) *static_cast<bool*>(e.ptr) = value.get<bool>();
      else if (value.is_number()) *static_cast<bool*>(e.ptr) = value.get<double>() != 0;
      else return false;
      return true;
    case Kind::text: return read_text(value, *static_cast<std::string*>(e.ptr));
    case Kind::vec3: return json_vec3(value, *static_cast<Vec3*>(e.ptr));
    case Kind::color: return json_color(value, *static_cast<Color*>(e.ptr));
    case Kind::int_list: return read_list(value, *static_cast<std::vector<int>*>(e.ptr), read_int);
    case Kind::float_list: return read_list(value, *static_cast<std::vector<float>*>(e.ptr), read_float);
    case Kind::text_list: return read_list(value, *static_cast<std::vector<std::string>*>(e.ptr), read_text);
    case Kind::vec3_list: return read_list(value, *static_cast<std::vector<Vec3>*>(e.ptr), json_vec3);
    // Object references need the caller's resolve, so set handles both kinds before it gets here.
    case Kind::object:
    case Kind::object_list: return false;
  }
  return false;
}

nlohmann::json FieldTable::get(const std::string& name) const {
  const Entry* e = find(name);
  // An unknown name reads as null, just as an empty object reference does; use find to tell them
  // apart.
  if (!e) return nullptr;
  switch (e->kind) {
    case Kind::int_: return *static_cast<int*>(e->ptr);
    case Kind::float_: return *static_cast<float*>(e->ptr);
    case Kind::bool_: return *static_cast<bool*>(e->ptr);
    case Kind::text: return *static_cast<std::string*>(e->ptr);
    case Kind::object: return object_ref_json(*static_cast<SceneObject**>(e->ptr));
    case Kind::vec3: return vec3_json(*static_cast<Vec3*>(e->ptr));
    case Kind::color: return color_json(*static_cast<Color*>(e->ptr));
    case Kind::int_list: return *static_cast<std::vector<int>*>(e->ptr);
    case Kind::float_list: return *static_cast<std::vector<float>*>(e->ptr);
    case Kind::text_list: return *static_cast<std::vector<std::string>*>(e->ptr);
    case Kind::object_list: {
      auto out = nlohmann::json::array();
      // Removed or null objects become null elements instead of being dropped, so the indexes
      // still match the field's list.
      for (auto* o : *static_cast<std::vector<SceneObject*>*>(e->ptr)) out.push_back(object_ref_json(o));
      return out;
    }
    case Kind::vec3_list: {
      auto out = nlohmann::json::array();
      for (const auto& v : *static_cast<std::vector<Vec3>*>(e->ptr)) out.push_back(vec3_json(v));
      return out;
    }
  }
  return nullptr;
}

void FieldTable::copy_from(const FieldTable& other, const std::function<SceneObject*(SceneObject*)>& remap) {
  for (const auto& e : entries_) {
    const Entry* o = other.find(e.name);
    // A field without a partner of the same name and kind keeps its value; an int is not converted
    // to a float.
    if (!o || o->kind != e.kind) continue;
    switch (e.kind) {
      case Kind::int_: *static_cast<int*>(e.ptr) = *static_cast<int*>(o->ptr); break;
      case Kind::float_: *static_cast<float*>(e.ptr) = *static_cast<float*>(o->ptr); break;
      case Kind::bool_: *static_cast<bool*>(e.ptr) = *static_cast<bool*>(o->ptr); break;
      case Kind::text: *static_cast<std::string*>(e.ptr) = *static_cast<std::string*>(o->ptr); break;
      // Unlike remap_objects, this passes null references on too, so remap must accept null.
      case Kind::object: *static_cast<SceneObject**>(e.ptr) = remap(*static_cast<SceneObject**>(o->ptr)); break;
      case Kind::vec3: *static_cast<Vec3*>(e.ptr) = *static_cast<Vec3*>(o->ptr); break;
      case Kind::color: *static_cast<Color*>(e.ptr) = *static_cast<Color*>(o->ptr); break;
      case Kind::int_list: *static_cast<std::vector<int>*>(e.ptr) = *static_cast<std::vector<int>*>(o->ptr); break;
      case Kind::float_list: *static_cast<std::vector<float>*>(e.ptr) = *static_cast<std::vector<float>*>(o->ptr); break;
      case Kind::text_list:
        *static_cast<std::vector<std::string>*>(e.ptr) = *static_cast<std::vector<std::string>*>(o->ptr);
        break;
      case Kind::object_list: {
        auto& dst = *static_cast<std::vector<SceneObject*>*>(e.ptr);
        // The old references go first, so the list ends with the length and order of the source's.
        dst.clear();
        for (auto* p : *static_cast<std::vector<SceneObject*>*>(o->ptr)) dst.push_back(remap(p));
        break;
      }
      case Kind::vec3_list: *static_cast<std::vector<Vec3>*>(e.ptr) = *static_cast<std::vector<Vec3>*>(o->ptr); break;
    }
  }
}

nlohmann::json FieldTable::to_json() const {
  auto out = nlohmann::json::object();
  for (const auto& e : entries_) out[e.name] = get(e.name);
  return out;
}

}  // namespace pv
