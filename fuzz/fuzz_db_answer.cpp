// A database answer as the hosted database could send it: parsed, made canonical, rendered and
// checked as the clients do with every body they receive.
#include "FuzzApp.h"
#include "platform/online/JsonTree.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pv::fuzz::quiet();
  nlohmann::json value;
  if (!pv::JsonTree::parse(pv::fuzz::bytes(data, size), value)) return 0;
  nlohmann::json canonical = pv::JsonTree::canonical(value);
  pv::JsonTree::render(canonical);
  pv::JsonTree::writable(canonical);
  pv::JsonTree::dump(canonical);
  return 0;
}
