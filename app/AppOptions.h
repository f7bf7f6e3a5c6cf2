#pragma once
#include <cstdint>
#include <string>

namespace pv {

// How the app was asked to run, from the command line (or a test).
struct AppOptions {
  bool headless = false;
  bool help = false, version = false;  // --help, --version: print and exit
  std::string data_dir;       // --data-dir; empty for the default folder
  std::string assets_dir;     // --assets; empty for the built-in folder
  std::string settings_file;  // --settings; empty for settings.json in the data folder
  std::string script;         // --script; empty for standard input
  std::string db_import, db_export;
  std::string replay;         // --replay: a match to play again (headless)
  std::string first_screen = "launch";  // --screen: where the window starts (measurements)
  uint32_t seed = 1;
  bool memory_stores = false;  // tests: preferences and credentials kept in memory
};

}  // namespace pv
