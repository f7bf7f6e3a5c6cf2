#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace pv {

class AppServices;
class Engine;
class SceneObject;

// The headless driver: one JSON command per line in, one JSON answer per command out, in order.
class Driver {
public:
  Driver(Engine& engine, AppServices& app);
  // Reads commands until the end of the input or "quit". Blank lines and "#" lines are skipped.
  void run(std::istream& in, std::ostream& out);
  // One command; the answer always carries "ok".
  nlohmann::json execute(const nlohmann::json& command);

private:
  using Handler = std::function<nlohmann::json(const nlohmann::json&)>;
  void add_engine_commands();
  void add_widget_commands();
  void add_input_commands();
  nlohmann::json pad_command(const nlohmann::json& c);
  void add_store_commands();
  void add_service_commands();
  SceneObject& object_arg(const nlohmann::json& c, const char* key = "object");
  nlohmann::json describe(SceneObject& o);
  nlohmann::json projection(SceneObject& o);

  Engine& engine_;
  AppServices& app_;
  std::map<std::string, Handler> commands_;
  bool quit_ = false;
};

}  // namespace pv
