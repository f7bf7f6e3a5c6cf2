#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppServices.h"
#include "app/Driver.h"
#include "platform/engine/Engine.h"

namespace pv::test {

// A headless app for tests: a fresh data folder of its own (removed afterwards), in-memory
// preferences and credentials unless asked otherwise, the recording and scripted backends
// of the driver, and the built-in assets or a folder of fixtures.
class TestApp {
public:
  explicit TestApp(const std::string& assets_dir = PARVELLO_ASSETS_DIR, bool memory_stores = true);
  ~TestApp();

  Engine& engine() { return *engine_; }
  AppServices& app() { return *app_; }
  const std::string& data_dir() const { return data_dir_; }
  // Runs a driver command and returns its answer.
  nlohmann::json cmd(const nlohmann::json& command) { return driver_->execute(command); }
  void frames(int n);
  SceneObject* find(const std::string& name) { return engine_->screen().find(name); }

private:
  std::string data_dir_;
  std::unique_ptr<AppServices> app_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Driver> driver_;
};

// A temporary folder removed with everything in it when the object goes.
class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return path_; }
  // Writes a file below the folder, making its parent folders.
  void write(const std::string& relative, const std::string& content) const;

private:
  std::string path_;
};

}  // namespace pv::test
