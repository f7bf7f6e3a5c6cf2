#pragma once
#include <string>

#include "platform/online/QueuedDatabase.h"
#include "platform/online/RestLimits.h"

namespace pv {

// A client of the hosted database at an http:// or https:// base URL. Each client has its own
// worker and queue; answers come from the worker, or at pump() when deterministic.
class RestDatabase : public QueuedDatabase {
public:
  RestDatabase(const std::string& base_url, const std::string& auth, bool deterministic,
               RestLimits limits = {});
};

}  // namespace pv
