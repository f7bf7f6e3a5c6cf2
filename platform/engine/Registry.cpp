/*
 * Keeps a factory for each behaviour name and builds behaviours on request.
 */
#include "platform/engine/Registry.h"

namespace pv {

Registry& Registry::get() {
  // Built on first use, so static initialisers in other source files can register in whatever
  // order they run.
  static Registry registry;
  return registry;
}

bool Registry::add(const std::string& name, Factory factory) {
  factories_[name] = std::move(factory);
  return true;
}

std::unique_ptr<Behaviour> Registry::make(const std::string& name) const {
  auto it = factories_.find(name);
  if (it == factories_.end()) return nullptr;
  auto b = it->second();
  b->class_name_ = name;
  return b;
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : factories_) out.push_back(name);
  return out;
}

}  // namespace pv
