#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/SceneObject.h"

namespace pv {

class Engine;

// Builds objects from screen and template data in two phases: build() creates every object,
// part and behaviour and sets plain fields; resolve() then sets the fields that name other
// objects and checks the handler bindings. Unknown behaviours, fields and handlers are logged
// with the file and the object, and the rest loads.
class SceneLoader {
public:
  SceneLoader(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
  std::unique_ptr<SceneObject> build(const nlohmann::json& data, int depth = 0);
  // Names are looked up in `scope`'s subtree first (a template's own objects), then the screen.
  void resolve(SceneObject* scope);

private:
  struct PendingRef {
    Behaviour* behaviour;
    std::string field;
    nlohmann::json value;
    std::string object;
  };
  struct PendingBinding {
    SceneObject* object;
    const std::vector<HandlerBinding>* bindings;
  };

  void read_parts(SceneObject& o, const nlohmann::json& d);
  void read_widget(SceneObject& o, const nlohmann::json& w);
  void read_behaviours(SceneObject& o, const nlohmann::json& list);
  std::vector<HandlerBinding> read_bindings(const nlohmann::json& j);
  void warn(const std::string& object, const std::string& what);

  Engine& engine_;
  std::string file_;
  std::vector<PendingRef> refs_;
  std::vector<PendingBinding> bindings_;
};

}  // namespace pv
