/*
 * Builds a complete headless app for a test and takes it down again. The services come first, the
 * engine is built on them and attached, and the driver refers to both.
 */
#include "support/TestApp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/engine/Log.h"

namespace pv::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "parvello-test-XXXXXX").string();
  // An empty path marks a folder that could not be made, and the destructor then removes nothing.
  path_ = mkdtemp(pattern.data()) ? pattern : "";
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
  fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << content;
}

TestApp::TestApp(const std::string& assets_dir, bool memory_stores) {
  TempFolder folder;
  // Only the unique name is borrowed: folder is removed when the constructor returns, and the data
  // goes to a sibling ending in "-data".
  data_dir_ = folder.path() + "-data";
  AppOptions options;
  options.headless = true;
  options.data_dir = data_dir_;
  options.assets_dir = assets_dir;
  options.memory_stores = memory_stores;
  Log::get().set_echo(false);
  // Drops lines left by earlier tests.
  Log::get().drain();
  app_ = std::make_unique<AppServices>(options);
  engine_ = std::make_unique<Engine>(app_->services(), Assets(assets_dir));
  app_->attach(*engine_);
  driver_ = std::make_unique<Driver>(*engine_, *app_);
}

TestApp::~TestApp() {
  // Reverse order of construction, since the driver and engine use what was built before them; the
  // data folder goes last, once nothing uses it.
  driver_.reset();
  engine_.reset();
  app_.reset();
  std::error_code ec;
  fs::remove_all(data_dir_, ec);
}

void TestApp::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->frame();
}

}  // namespace pv::test
