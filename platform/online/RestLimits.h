#pragma once
#include <cstddef>

namespace pv {

// Bounds on one request of the REST client.
struct RestLimits {
  long connect_timeout_ms = 5000;
  long total_timeout_ms = 15000;
  std::size_t max_body = 8u << 20;  // bytes of one answer
};

}  // namespace pv
