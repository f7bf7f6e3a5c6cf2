/*
 * Turns the argument list into AppOptions and holds the texts for usage, help and version. parse
 * walks the list once: flags are set on the spot, and an option with a value takes the argument
 * after it. It stops at the first bad argument with false and a message, and options read before
 * that stay set in the output.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace pv {

const char* CommandLine::usage() {
  return "usage: parvello [--headless] [--data-dir DIR] [--assets DIR] [--seed N] [--settings FILE]\n"
         "                [--script FILE] [--db-import FILE] [--db-export FILE] [--screen NAME]\n"
         "       parvello --replay FILE --headless [--assets DIR]\n"
         "       parvello --version | --help\n";
}

const char* CommandLine::help() {
  return "Parvello: six mini-games for one to four players on one screen.\n\n"
         "  (no arguments)     the game in a window; every player has keys (docs/controls.md)\n"
         "  --headless         no window: driver commands, one JSON object a line\n"
         "  --script FILE      the driver's commands from FILE instead of standard input\n"
         "  --data-dir DIR     saved data in DIR (default $XDG_DATA_HOME/parvello)\n"
         "  --settings FILE    settings from FILE (default settings.json in the data folder)\n"
         "  --assets DIR       screens, templates and stage texts from DIR\n"
         "  --seed N           the random source's seed (default 1)\n"
         "  --screen NAME      the window opens this screen first (default launch)\n"
         "  --db-import FILE   loads FILE into the on-device database, then exits\n"
         "  --db-export FILE   writes the on-device database to FILE, then exits\n"
         "  --replay FILE      plays a recorded match again (with --headless)\n"
         "  --version          prints the version\n"
         "  --help             prints this text\n";
}

// PARVELLO_VERSION must be a string literal, as it is joined to its neighbours at compile time.
const char* CommandLine::version() { return "parvello " PARVELLO_VERSION "\n"; }

bool CommandLine::parse(const std::vector<std::string>& args, AppOptions& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless" || a == "--help" || a == "--version") {
      (a == "--headless" ? o.headless : a == "--help" ? o.help : o.version) = true;
      continue;
    }
    // Stays null only for --seed, whose value needs parsing; the other options copy their text
    // through it.
    std::string* target = nullptr;
    if (a == "--data-dir") target = &o.data_dir;
    else if (a == "--assets") target = &o.assets_dir;
    else if (a == "--settings") target = &o.settings_file;
    else if (a == "--script") target = &o.script;
    else if (a == "--db-import") target = &o.db_import;
    else if (a == "--db-export") target = &o.db_export;
    else if (a == "--screen") target = &o.first_screen;
    else if (a == "--replay") target = &o.replay;
    else if (a != "--seed") {
      error = "unknown argument " + a;
      return false;
    }
    // An empty value is refused as well, since an empty data_dir, for example, already means the
    // default folder.
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      error = a + " needs a value";
      return false;
    }
    const std::string& v = args[++i];
    if (target) {
      *target = v;
      continue;
    }
    uint32_t seed = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
    // Both tests are needed: "12x" parses as 12 but stops before the x, while 4294967296 reads to
    // the end but reports a range error.
    if (ec != std::errc() || end != v.data() + v.size()) {
      error = "--seed takes a whole number from 0 to 4294967295";
      return false;
    }
    o.seed = seed;
  }
  // Checked after the loop, so --headless may come before or after --replay.
  if (!o.replay.empty() && !o.headless) {
    error = "--replay plays a match headless: add --headless";
    return false;
  }
  return true;
}

}  // namespace pv
