// A screen file as a damaged asset folder could hold it: loaded in both phases and run for a
// few frames, with every behaviour of the game registered.
#include "FuzzApp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pv::test::TempFolder assets;
  static pv::test::TestApp app(assets.path());
  pv::fuzz::quiet();
  assets.write("screens/fuzz.json", pv::fuzz::bytes(data, size));
  if (app.cmd({{"cmd", "open"}, {"screen", "fuzz"}}).value("ok", false)) app.frames(3);
  pv::fuzz::quiet();
  return 0;
}
