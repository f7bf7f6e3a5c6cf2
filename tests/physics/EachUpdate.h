#pragma once
#include <functional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {

// Runs a function in each of its updates, with the number of the update (0 first).
class EachUpdate : public Behaviour {
public:
  explicit EachUpdate(std::function<void(SceneObject&, int)> fn) : fn_(std::move(fn)) {}
  void update() override { fn_(object(), n_++); }

private:
  std::function<void(SceneObject&, int)> fn_;
  int n_ = 0;
};

}  // namespace pv::test
