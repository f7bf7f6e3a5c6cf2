#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace pv {

// Behaviour classes by name, so screens and templates attach them from data.
class Registry {
public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  static Registry& get();
  bool add(const std::string& name, Factory factory);
  std::unique_ptr<Behaviour> make(const std::string& name) const;  // null when unknown
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  std::vector<std::string> names() const;

private:
  std::map<std::string, Factory> factories_;
};

}  // namespace pv

// Registers a behaviour class under its own name. Use once, in the class's .cpp file.
#define PV_REGISTER_BEHAVIOUR(cls)                                                   \
  namespace {                                                                       \
  [[maybe_unused]] const bool pv_registered_##cls =                                 \
      ::pv::Registry::get().add(#cls, [] { return std::make_unique<cls>(); });      \
  }
