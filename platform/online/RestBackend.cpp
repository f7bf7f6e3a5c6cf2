/*
 * Turns reads and writes of the tree into HTTP calls and their answers into results. fetch() and
 * store() both go through exchange(), which borrows an idle curl handle or makes one, and counts a
 * transport error or a status outside 200 to 299 as failure. Calls from several threads can run
 * side by side, each on its own handle.
 */
#include "platform/online/RestBackend.h"

#include "platform/engine/Log.h"
#include "platform/online/DbPath.h"
#include "platform/online/JsonTree.h"

namespace pv {

RestBackend::RestBackend(std::string base_url, std::string auth, RestLimits limits)
    : base_(std::move(base_url)), auth_(std::move(auth)), limits_(limits) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

RestBackend::~RestBackend() {
  // A handle on loan is not in idle_, so no exchange may still be running here.
  for (CURL* handle : idle_) HttpCall::free_handle(handle);
}

std::string RestBackend::url_for(const std::vector<std::string>& path) const {
  std::string url = base_ + "/" + DbPath::encode(path) + ".json";
  if (!auth_.empty()) url += "?auth=" + DbPath::percent_encode(auth_);
  return url;
}

bool RestBackend::exchange(const char* method, const std::vector<std::string>& path,
                           const std::string* body, std::string& answer) {
  CURL* handle = nullptr;
  {
    std::lock_guard lock(pool_mutex_);
    if (!idle_.empty()) {
      // Takes the handle returned last, whose connection is the likeliest to be still open.
      handle = idle_.back();
      idle_.pop_back();
    }
  }
  if (handle == nullptr) handle = HttpCall::new_handle();
  HttpCall::Result result = HttpCall::run(handle, url_for(path), body, limits_);
  // When no handle could be made, run() reports the error and nothing goes into the pool.
  if (handle != nullptr) {
    std::lock_guard lock(pool_mutex_);
    idle_.push_back(handle);
  }
  // Names the path and not the URL, which would show the auth token.
  std::string where = std::string("database: ") + method + " /" + DbPath::join(path) + ": ";
  if (!result.done) {
    log_line(where + result.error);
    return false;
  }
  if (result.status < 200 || result.status > 299) {
    log_line(where + "HTTP " + std::to_string(result.status));
    return false;
  }
  answer = std::move(result.body);
  return true;
}

DbResult RestBackend::fetch(const std::vector<std::string>& path) {
  DbResult result;
  std::string body;
  if (!exchange("GET", path, nullptr, body)) return result;
  if (!JsonTree::parse(body, result.value)) {
    log_line("database: GET /" + DbPath::join(path) + ": the answer is not JSON");
    result.value = nullptr;
    return result;
  }
  result.ok = true;
  // A JSON null answer means the node is absent, which is still a successful read.
  result.exists = !result.value.is_null();
  return result;
}

DbResult RestBackend::store(const std::vector<std::string>& path, const nlohmann::json&,
                            const std::string& text) {
  DbResult result;
  std::string body;
  result.ok = exchange("PUT", path, &text, body);
  return result;
}

}  // namespace pv
