// The game data file as a damaged data folder could hold it, read by the main menu and the
// shop as they start.
#include "FuzzApp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pv::test::TestApp app;
  pv::fuzz::quiet();
  std::string content = pv::fuzz::bytes(data, size);
  // The driver carries the content as a JSON text, so it must be UTF-8.
  nlohmann::json text = nlohmann::json(content);
  try {
    text.dump();
  } catch (const nlohmann::json::exception&) {
    return 0;
  }
  app.cmd({{"cmd", "file_set"}, {"name", "zk7_da"}, {"content", content}});
  for (const char* screen : {"main", "shop"}) {
    app.cmd({{"cmd", "open"}, {"screen", screen}});
    app.frames(2);
  }
  pv::fuzz::quiet();
  return 0;
}
