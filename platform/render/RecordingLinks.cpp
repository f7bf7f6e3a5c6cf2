/*
 * Collects the links LinkPolicy allows until drain() takes them; a refused link returns false and
 * is not recorded.
 */
#include "platform/render/RecordingLinks.h"

#include "platform/render/LinkPolicy.h"

namespace pv {

bool RecordingLinks::open(const std::string& url) {
  if (!LinkPolicy::allowed(url)) return false;
  opened_.push_back(url);
  return true;
}

std::vector<std::string> RecordingLinks::drain() {
  std::vector<std::string> out;
  out.swap(opened_);
  return out;
}

}  // namespace pv
