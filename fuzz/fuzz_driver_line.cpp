// Driver input as a script could hold it, line by line. Only a screenshot (it writes where it is
// told) is left out, and runs of frames are kept short so an input stays quick.
#include <sstream>

#include "FuzzApp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pv::test::TestApp app;
  pv::fuzz::quiet();
  std::istringstream in(pv::fuzz::bytes(data, size));
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json command = nlohmann::json::parse(line, nullptr, false);
    if (command.is_discarded() || !command.is_object()) {
      command = {{"cmd", line}};  // an unknown or malformed command
    } else if (command.value("cmd", nlohmann::json()) == "screenshot") {
      continue;
    } else if (command.value("cmd", nlohmann::json()) == "frames") {
      command["n"] = 2;
    }
    try {
      app.cmd(command).dump();
    } catch (const nlohmann::json::exception&) {
      // An answer quoting input bytes that are not UTF-8 cannot be written out; the driver's
      // own writer replaces them.
    }
  }
  pv::fuzz::quiet();
  return 0;
}
