/*
 * Parses the command line and runs one mode, whose result becomes the exit code. Database work
 * comes before a replay, a replay before headless, and the window is the default. The headless and
 * windowed modes build the engine from AppServices, attach it back, and seed it before a command
 * or the first screen runs.
 */
#include <fstream>
#include <iostream>

#include "app/AppServices.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/AppSandbox.h"
#include "app/Driver.h"
#include "app/ReplayCommand.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/online/EmbeddedDatabase.h"
#include "platform/render/WindowApp.h"

using namespace pv;

namespace {

int run_headless(const AppOptions& options) {
  // Declared before the engine, so it is destroyed after the engine built from its services.
  AppServices app(options);
  Engine engine(app.services(), Assets(options.assets_dir));
  app.attach(engine);
  engine.seed(options.seed);
  Log::get().set_echo(false);  // the driver's "log" command reads the lines instead
  Driver driver(engine, app);
  if (options.script.empty()) {
    driver.run(std::cin, std::cout);
  } else {
    std::ifstream script(options.script);
    if (!script) {
      std::cerr << "parvello: cannot read script " << options.script << "\n";
      return 2;
    }
    driver.run(script, std::cout);
  }
  // Failed commands don't change the exit code; their answers report it through "ok".
  return 0;
}

int run_windowed(const AppOptions& options) {
  AppServices app(options);
  Engine engine(app.services(), Assets(options.assets_dir));
  app.attach(engine);
  engine.seed(options.seed);
  engine.input().set_phone(false);
  if (!engine.open_screen_now(options.first_screen)) {
    std::cerr << "parvello: the screen \"" << options.first_screen << "\" could not be loaded\n";
    return 1;
  }
  return run_window(engine, app.services().settings);
}

// Plays a match again with no data folder of the app's touched.
int run_replay(const AppOptions& options) {
  Log::get().set_echo(false);
  // The compiled-in folder is used only if assets_dir is still empty after the search in main.
  AppSandbox sandbox(options.assets_dir.empty() ? PARVELLO_ASSETS_DIR : options.assets_dir, Settings{});
  return ReplayCommand::run(options.replay, sandbox, std::cout, std::cerr);
}

int run_database_tool(const AppOptions& options) {
  AppServices app(options);
  const std::string& dir = app.services().data_dir;
  // Import comes first, so with both options the export follows the import; a failed import ends
  // the run before anything is exported.
  if (!options.db_import.empty() && !EmbeddedDatabase::import_file(dir, options.db_import)) {
    std::cerr << "parvello: could not import " << options.db_import << "\n";
    return 1;
  }
  if (!options.db_export.empty() && !EmbeddedDatabase::export_file(dir, options.db_export)) {
    std::cerr << "parvello: could not export to " << options.db_export << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    std::cerr << "parvello: " << error << "\n" << CommandLine::usage();
    return 2;
  }
  if (options.help || options.version) {
    std::cout << (options.help ? CommandLine::help() : CommandLine::version());
    return 0;
  }
  // Resolved once here, so each mode below gets the same folder, while help and version answer
  // without a search.
  if (options.assets_dir.empty()) options.assets_dir = AssetFolder::find(AssetFolder::own_program(argv[0]));
  if (!options.db_import.empty() || !options.db_export.empty()) return run_database_tool(options);
  if (!options.replay.empty()) return run_replay(options);
  if (options.headless) return run_headless(options);
  return run_windowed(options);
}
