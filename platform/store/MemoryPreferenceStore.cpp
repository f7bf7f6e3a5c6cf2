/*
 * Holds each preference as a variant in one map, so the stored alternative is also the key's kind.
 * Setting a key with another type replaces both.
 */
#include "platform/store/MemoryPreferenceStore.h"

namespace pv {

template <class T>
T MemoryPreferenceStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return T{};
  // get_if returns null when another type is held, where std::get would throw.
  const T* value = std::get_if<T>(&it->second);
  return value ? *value : T{};
}

int MemoryPreferenceStore::get_int(const std::string& key) { return get<int>(key); }

float MemoryPreferenceStore::get_float(const std::string& key) { return get<float>(key); }

std::string MemoryPreferenceStore::get_text(const std::string& key) {
  return get<std::string>(key);
}

void MemoryPreferenceStore::set_int(const std::string& key, int value) {
  values_[key] = value;
}

void MemoryPreferenceStore::set_float(const std::string& key, float value) {
  values_[key] = value;
}

void MemoryPreferenceStore::set_text(const std::string& key, const std::string& value) {
  values_[key] = value;
}

PrefKind MemoryPreferenceStore::kind(const std::string& key) {
  auto it = values_.find(key);
  if (it == values_.end()) return PrefKind::none;
  // Indexed by the variant's position: a stored 1.5f has index 1 and gives float_. Reordering the
  // alternatives means reordering this table.
  static constexpr PrefKind kinds[] = {PrefKind::int_, PrefKind::float_, PrefKind::text};
  return kinds[it->second.index()];
}

}  // namespace pv
