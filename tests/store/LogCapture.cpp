/*
 * Collects log lines by draining the shared Log, adding each batch to text_ so repeated calls lose
 * nothing.
 */
#include "store/LogCapture.h"

#include "platform/engine/Log.h"

namespace pv::test {

LogCapture::LogCapture() { Log::get().drain(); }

const std::string& LogCapture::text() {
  for (const auto& line : Log::get().drain()) text_ += line + "\n";
  return text_;
}

}  // namespace pv::test
