#pragma once
#include <string>

#include "platform/online/QueuedDatabase.h"
#include "platform/online/RestLimits.h"

namespace pv {

// A client of the hosted database at an http:// or https:// base URL. Each client has its own
// worker and queue; answers come from the worker, or at pump() when deterministic. A quit
// gives the requests still pending half a second, so it never hangs on the network.
class RestDatabase : public QueuedDatabase {
public:
  static constexpr std::chrono::milliseconds quit_budget{500};

  RestDatabase(const std::string& base_url, const std::string& auth, bool deterministic,
               RestLimits limits = {});
};

}  // namespace pv
