#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "platform/online/DbBackend.h"
#include "platform/online/HttpCall.h"
#include "platform/online/RestLimits.h"

namespace pv {

// The hosted realtime database over its REST protocol: GET and PUT on <base>/<path>.json,
// the auth token as ?auth=. Connections are kept in a small pool so the worker reuses its own.
// A conditional write asks for the value's ETag and sends it back as if-match, so the
// database refuses it (412) when the value changed between; a server that gives no ETag gets
// the check just before a plain write.
class RestBackend : public DbBackend {
public:
  RestBackend(std::string base_url, std::string auth, RestLimits limits);
  ~RestBackend() override;
  RestBackend(const RestBackend&) = delete;
  RestBackend& operator=(const RestBackend&) = delete;

  DbResult fetch(const std::vector<std::string>& path) override;
  DbResult store(const std::vector<std::string>& path, const nlohmann::json& value,
                 const std::string& text) override;
  DbResult store_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                    const nlohmann::json& value, const std::string& text) override;
  void quit_by(std::chrono::steady_clock::time_point deadline) override;

private:
  std::string url_for(const std::vector<std::string>& path) const;
  // The answer when it is a 2xx (or, when `precondition`, a 412), else a log line and false.
  bool exchange(const char* method, const std::vector<std::string>& path, const std::string* body,
                const std::vector<std::string>& headers, HttpCall::Result& answer, bool precondition = false);
  // The answer's body as JSON, else a log line and false.
  static bool parse(const char* method, const std::vector<std::string>& path, const std::string& body,
                    nlohmann::json& out);
  // The limits of a request started now: a quit leaves them only the time up to its deadline.
  bool limits_now(RestLimits& out) const;

  std::string base_;
  std::string auth_;  // never logged
  RestLimits limits_;
  std::atomic<std::chrono::steady_clock::rep> quit_deadline_{0};  // 0: not quitting
  std::mutex pool_mutex_;
  std::vector<CURL*> idle_;
};

}  // namespace pv
