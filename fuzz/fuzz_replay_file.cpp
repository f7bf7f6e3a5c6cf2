// A replay file as a fault report could bring it: read, and when it reads as a short match,
// played again in the sandbox.
#include "FuzzApp.h"
#include "platform/engine/ReplayFile.h"
#include "platform/engine/ReplayPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static pv::test::TestApp app;
  pv::fuzz::quiet();
  auto replay = std::make_shared<pv::Replay>();
  std::string error;
  if (!pv::ReplayFile::parse(pv::fuzz::bytes(data, size), *replay, error) || replay->frames > 600) return 0;
  pv::ReplayPlayer player(*app.engine().services().sandbox, replay);
  player.run_to(replay->frames);
  pv::fuzz::quiet();
  return 0;
}
