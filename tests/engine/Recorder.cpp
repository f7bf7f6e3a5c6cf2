/*
 * Implements the behaviour that fixture screens carry so that tests can see what the engine called
 * and in which order. Its fields and handlers are registered by name in the constructor, and each
 * callback adds one line to the shared journal.
 */
#include "engine/Recorder.h"

#include "platform/engine/Engine.h"
#include "support/TestBehaviour.h"

namespace pv::test {

// Handed out by reference, so tests can clear it. It is one list for all instances and lasts as
// long as the program.
std::vector<std::string>& t_recorder::journal() {
  static std::vector<std::string> j;
  return j;
}

t_recorder::t_recorder() {
  field("st_label", st_label);
  field("in_count", in_count);
  field("g_other", g_other);
  field("l_values", l_values);
  // The argument is written as JSON, so a string keeps its quotes: label ctl with argument lower
  // gives press:ctl:"lower".
  handler_arg("f_press", [this](const nlohmann::json& a) { journal().push_back("press:" + st_label + ":" + a.dump()); });
  handler_arg("f_value", [this](const nlohmann::json& a) { journal().push_back("value:" + a.dump()); });
}

void t_recorder::awake() { journal().push_back("awake:" + st_label); }

void t_recorder::start() { journal().push_back("start:" + st_label); }

void t_recorder::update() {
  ++in_count;
  journal().push_back("update:" + st_label);
}

void t_recorder::on_trigger(SceneObject& other) { journal().push_back("trigger:" + st_label + ":" + other.name); }

}  // namespace pv::test

namespace pv::test {
PV_TEST_BEHAVIOUR(t_recorder)
}
