#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace pv {

// Behaviour classes by name, so screens and templates attach them from data. Each module adds
// its classes from its registration function (its folder's Module.cpp); nothing registers
// itself.
class Registry {
public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  static Registry& get();
  bool add(const std::string& name, Factory factory);
  // Adds class T under NAME, the name screen files attach it by (the class's own).
  template <class T>
  bool add(const std::string& name) {
    return add(name, [] { return std::make_unique<T>(); });
  }
  std::unique_ptr<Behaviour> make(const std::string& name) const;  // null when unknown
  bool has(const std::string& name) const { return factories_.count(name) != 0; }
  std::vector<std::string> names() const;

private:
  std::map<std::string, Factory> factories_;
};

}  // namespace pv
