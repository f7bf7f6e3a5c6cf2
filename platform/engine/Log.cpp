/*
 * Holds log lines under a mutex until drain() takes them.
 */
#include "platform/engine/Log.h"

#include <cstdio>

namespace pv {

Log& Log::get() {
  static Log log;
  return log;
}

void Log::line(const std::string& text) {
  std::lock_guard lock(mutex_);
  if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
  pending_.push_back(text);
  // The 10001st undrained line drops the oldest 5000, so memory stays bounded without a reader.
  if (pending_.size() > 10000) pending_.erase(pending_.begin(), pending_.begin() + 5000);
}

std::vector<std::string> Log::drain() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  out.swap(pending_);
  return out;
}

}  // namespace pv
