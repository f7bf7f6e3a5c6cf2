/*
 * Turns fetch, store and store_if into HTTP calls through exchange(), which trims the timeouts to
 * the quit deadline, takes a pooled curl handle, runs the call and sorts the answer by status. A
 * conditional write is a GET, a comparison here and a PUT, and ends as stored, conflict or
 * failure. Once quit_by() has set a deadline, failed exchanges are no longer logged, and those
 * started after it has passed are not sent.
 */
#include "platform/online/RestBackend.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/online/DbPath.h"
#include "platform/online/JsonTree.h"

namespace pv {

namespace {

using Clock = std::chrono::steady_clock;
constexpr long kPreconditionFailed = 412;

}  // namespace

RestBackend::RestBackend(std::string base_url, std::string auth, RestLimits limits)
    : base_(std::move(base_url)), auth_(std::move(auth)), limits_(limits) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

RestBackend::~RestBackend() {
  for (CURL* handle : idle_) HttpCall::free_handle(handle);
}

void RestBackend::quit_by(Clock::time_point deadline) { quit_deadline_ = deadline.time_since_epoch().count(); }

bool RestBackend::limits_now(RestLimits& out) const {
  out = limits_;
  // Read once, so the zero test and the subtraction see the same value if quit_by() runs on
  // another thread meanwhile.
  Clock::rep deadline = quit_deadline_;
  if (deadline == 0) return true;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                  Clock::time_point(Clock::duration(deadline)) - Clock::now()).count();
  // With 300 ms left, timeouts of 5000 and 15000 both become 300; with 0.4 ms left the cast gives
  // 0 and the request is refused.
  if (left <= 0) return false;
  out.connect_timeout_ms = std::min<long>(out.connect_timeout_ms, left);
  out.total_timeout_ms = std::min<long>(out.total_timeout_ms, left);
  return true;
}

std::string RestBackend::url_for(const std::vector<std::string>& path) const {
  std::string url = base_ + "/" + DbPath::encode(path) + ".json";
  if (!auth_.empty()) url += "?auth=" + DbPath::percent_encode(auth_);
  return url;
}

bool RestBackend::exchange(const char* method, const std::vector<std::string>& path, const std::string* body,
                           const std::vector<std::string>& headers, HttpCall::Result& answer, bool precondition) {
  RestLimits limits;
  if (!limits_now(limits)) return false;  // the client is gone: nobody waits for a log line
  CURL* handle = nullptr;
  {
    // The lock covers only taking a handle, not the transfer, so concurrent calls each run on
    // their own handle.
    std::lock_guard lock(pool_mutex_);
    if (!idle_.empty()) {
      handle = idle_.back();
      idle_.pop_back();
    }
  }
  if (handle == nullptr) handle = HttpCall::new_handle();
  answer = HttpCall::run(handle, url_for(path), body, limits, headers);
  if (handle != nullptr) {
    std::lock_guard lock(pool_mutex_);
    idle_.push_back(handle);
  }
  const bool quitting = quit_deadline_ != 0;
  // Names the path rather than the URL, because the URL carries the auth token.
  std::string where = std::string("database: ") + method + " /" + DbPath::join(path) + ": ";
  if (!answer.done) {
    if (!quitting) log_line(where + answer.error);
    return false;
  }
  // The caller must look at the status itself, since true here does not mean stored.
  if (precondition && answer.status == kPreconditionFailed) return true;
  if (answer.status < 200 || answer.status > 299) {
    if (!quitting) log_line(where + "HTTP " + std::to_string(answer.status));
    return false;
  }
  return true;
}

bool RestBackend::parse(const char* method, const std::vector<std::string>& path, const std::string& body,
                        nlohmann::json& out) {
  if (JsonTree::parse(body, out)) return true;
  log_line(std::string("database: ") + method + " /" + DbPath::join(path) + ": the answer is not JSON");
  out = nullptr;
  return false;
}

DbResult RestBackend::fetch(const std::vector<std::string>& path) {
  DbResult result;
  HttpCall::Result answer;
  if (!exchange("GET", path, nullptr, {}, answer) || !parse("GET", path, answer.body, result.value)) return result;
  result.ok = true;
  // The database answers a missing path with null, so null reads as not existing.
  result.exists = !result.value.is_null();
  return result;
}

DbResult RestBackend::store(const std::vector<std::string>& path, const nlohmann::json&, const std::string& text) {
  DbResult result;
  HttpCall::Result answer;
  result.ok = exchange("PUT", path, &text, {}, answer);
  return result;
}

DbResult RestBackend::store_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                               const nlohmann::json&, const std::string& text) {
  DbResult result;
  HttpCall::Result got;
  nlohmann::json found;
  if (!exchange("GET", path, nullptr, {"X-Firebase-ETag: true"}, got) || !parse("GET", path, got.body, found))
    return result;
  std::vector<std::string> condition;
  if (!got.etag.empty()) condition.push_back("if-match: " + got.etag);
  HttpCall::Result put;
  if (JsonTree::canonical(found) == JsonTree::canonical(expected)) {
    if (!exchange("PUT", path, &text, condition, put, true)) return result;
    if (put.status != kPreconditionFailed) {
      result.ok = true;
      return result;
    }
    // Changed since the GET: the database answers with the value it holds now.
    if (!parse("PUT", path, put.body, found)) return result;
  }
  // Reached when the GET already differed or the PUT got a 412. A conflict is a successful answer:
  // expecting 5 and finding 7 gives ok, conflict and the value 7.
  result.ok = result.conflict = true;
  result.exists = !found.is_null();
  result.value = found;
  return result;
}

}  // namespace pv
