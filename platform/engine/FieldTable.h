#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Vec3.h"

namespace pv {

class SceneObject;

// The small reflection table of one behaviour: its data fields by name, so screen files can
// set them and the driver can read them.
class FieldTable {
public:
  enum class Kind { int_, float_, bool_, text, object, vec3, color, int_list, float_list, text_list, object_list, vec3_list };

  struct Entry {
    std::string name;
    Kind kind;
    void* ptr;
  };

  void add(const std::string& name, int& v) { entries_.push_back({name, Kind::int_, &v}); }
  void add(const std::string& name, float& v) { entries_.push_back({name, Kind::float_, &v}); }
  void add(const std::string& name, bool& v) { entries_.push_back({name, Kind::bool_, &v}); }
  void add(const std::string& name, std::string& v) { entries_.push_back({name, Kind::text, &v}); }
  void add(const std::string& name, SceneObject*& v) { add_reference({name, Kind::object, &v}); }
  void add(const std::string& name, Vec3& v) { entries_.push_back({name, Kind::vec3, &v}); }
  void add(const std::string& name, Color& v) { entries_.push_back({name, Kind::color, &v}); }
  void add(const std::string& name, std::vector<int>& v) { entries_.push_back({name, Kind::int_list, &v}); }
  void add(const std::string& name, std::vector<float>& v) { entries_.push_back({name, Kind::float_list, &v}); }
  void add(const std::string& name, std::vector<std::string>& v) { entries_.push_back({name, Kind::text_list, &v}); }
  void add(const std::string& name, std::vector<SceneObject*>& v) { add_reference({name, Kind::object_list, &v}); }
  void add(const std::string& name, std::vector<Vec3>& v) { entries_.push_back({name, Kind::vec3_list, &v}); }

  const Entry* find(const std::string& name) const;
  const std::vector<Entry>& entries() const { return entries_; }

  // Sets a field from JSON. Object references are looked up through `resolve` (a name or a
  // slash path); returns false with `error` set when the name is unknown or the value does
  // not fit the field's kind.
  template <class Resolve>
  bool set(const std::string& name, const nlohmann::json& value, Resolve&& resolve, std::string& error);
  nlohmann::json get(const std::string& name) const;
  // Copies every field that `other` has under the same name and kind; object references go
  // through `remap`.
  void copy_from(const FieldTable& other, const std::function<SceneObject*(SceneObject*)>& remap);
  // Points every object reference these fields hold (single or in a list) through `remap`.
  template <class Remap>
  void remap_objects(Remap&& remap) {
    for (const Reference& r : references_) {
      if (r.list) {
        for (auto*& ref : *static_cast<std::vector<SceneObject*>*>(r.ptr))
          if (ref) ref = remap(ref);
      } else {
        auto*& ref = *static_cast<SceneObject**>(r.ptr);
        if (ref) ref = remap(ref);
      }
    }
  }
  nlohmann::json to_json() const;

private:
  bool set_plain(const Entry& e, const nlohmann::json& value);
  void add_reference(Entry e) {
    references_.push_back({e.ptr, e.kind == Kind::object_list});
    entries_.push_back(std::move(e));
  }
  struct Reference {
    void* ptr;
    bool list;
  };
  std::vector<Entry> entries_;
  // The object references again, held apart and small: every removal remaps them on every
  // behaviour of the screen, and most fields are none.
  std::vector<Reference> references_;
};

nlohmann::json object_ref_json(const SceneObject* o);

template <class Resolve>
bool FieldTable::set(const std::string& name, const nlohmann::json& value, Resolve&& resolve, std::string& error) {
  const Entry* e = find(name);
  if (!e) {
    error = "unknown field " + name;
    return false;
  }
  if (e->kind == Kind::object) {
    if (!value.is_null() && !value.is_string()) {
      error = "field " + name + " takes an object name";
      return false;
    }
    *static_cast<SceneObject**>(e->ptr) = value.is_string() ? resolve(value.get<std::string>()) : nullptr;
    return true;
  }
  if (e->kind == Kind::object_list) {
    if (!value.is_array()) {
      error = "field " + name + " takes a list of object names";
      return false;
    }
    auto& list = *static_cast<std::vector<SceneObject*>*>(e->ptr);
    list.clear();
    for (const auto& v : value) list.push_back(v.is_string() ? resolve(v.get<std::string>()) : nullptr);
    return true;
  }
  if (!set_plain(*e, value)) {
    error = "field " + name + " does not take " + value.dump();
    return false;
  }
  return true;
}

}  // namespace pv
