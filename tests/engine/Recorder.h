#pragma once
#include <string>
#include <vector>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"

namespace pv::test {

// A behaviour that writes what happens to it into one shared journal.
class t_recorder : public Behaviour {
public:
  static std::vector<std::string>& journal();
  t_recorder();
  void awake() override;
  void start() override;
  void update() override;
  void on_trigger(SceneObject& other) override;

  std::string st_label;
  int in_count = 0;
  SceneObject* g_other = nullptr;
  std::vector<int> l_values;
};

}  // namespace pv::test
