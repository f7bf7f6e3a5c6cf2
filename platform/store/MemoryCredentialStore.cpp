/*
 * Backs the credential interface with a plain map; an absent key reads as empty text, and removing
 * one does nothing.
 */
#include "platform/store/MemoryCredentialStore.h"

namespace pv {

std::string MemoryCredentialStore::get(const std::string& key) {
  auto it = values_.find(key);
  return it == values_.end() ? std::string() : it->second;
}

void MemoryCredentialStore::set(const std::string& key, const std::string& value) {
  values_[key] = value;
}

void MemoryCredentialStore::remove(const std::string& key) { values_.erase(key); }

}  // namespace pv
