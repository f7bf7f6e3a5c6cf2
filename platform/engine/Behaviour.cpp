/*
 * Gives behaviours short ways to the engine's services and keeps their handlers in one table by
 * name. The accessors go through object_, which is still null in a behaviour's constructor, so
 * they can't be used there.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace pv {

Engine& Behaviour::engine() const { return object_->engine(); }
Screen& Behaviour::screen() const { return engine().screen(); }
Input& Behaviour::input() const { return engine().input(); }
PreferenceStore& Behaviour::prefs() const { return *engine().services().prefs; }
SceneObject* Behaviour::find(const std::string& name) const { return screen().find(name); }
bool Behaviour::dev_keys() const { return engine().services().settings.dev_keys; }
bool Behaviour::dev_key(const std::string& key) const { return dev_keys() && input().key_down(key); }

bool Behaviour::call_handler(const std::string& name, const nlohmann::json& arg) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) return false;
  it->second(arg);
  return true;
}

void Behaviour::handler(const std::string& name, std::function<void()> fn) {
  // The wrapper drops the argument, so both kinds of handler share one signature; registering a
  // name again replaces its earlier handler.
  handlers_[name] = [fn = std::move(fn)](const nlohmann::json&) { fn(); };
}

void Behaviour::handler_arg(const std::string& name, Handler fn) { handlers_[name] = std::move(fn); }

}  // namespace pv
