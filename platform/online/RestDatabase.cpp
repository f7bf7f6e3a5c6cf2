/*
 * Joins a RestBackend to QueuedDatabase, passing the fixed 500 ms quit_budget that bounds both the
 * queue's wait and the backend's requests.
 */
#include "platform/online/RestDatabase.h"

#include "platform/online/RestBackend.h"

namespace pv {

RestDatabase::RestDatabase(const std::string& base_url, const std::string& auth,
                           bool deterministic, RestLimits limits)
    : QueuedDatabase(std::make_shared<RestBackend>(base_url, auth, limits), deterministic, quit_budget) {}

}  // namespace pv
