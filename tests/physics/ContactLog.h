#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {

// Remembers the names of the objects its object touched, in order.
class ContactLog : public Behaviour {
public:
  void on_trigger(SceneObject& other) override { met.push_back(other.name); }
  std::vector<std::string> met;
};

}  // namespace pv::test
