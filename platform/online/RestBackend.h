#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "platform/online/DbBackend.h"
#include "platform/online/HttpCall.h"
#include "platform/online/RestLimits.h"

namespace pv {

// The hosted realtime database over its REST protocol: GET and PUT on <base>/<path>.json,
// the auth token as ?auth=. Connections are kept in a small pool so the worker reuses its own.
class RestBackend : public DbBackend {
public:
  RestBackend(std::string base_url, std::string auth, RestLimits limits);
  ~RestBackend() override;
  RestBackend(const RestBackend&) = delete;
  RestBackend& operator=(const RestBackend&) = delete;

  DbResult fetch(const std::vector<std::string>& path) override;
  DbResult store(const std::vector<std::string>& path, const nlohmann::json& value,
                 const std::string& text) override;

private:
  std::string url_for(const std::vector<std::string>& path) const;
  // The answer's body when it is a 2xx, else a log line and false.
  bool exchange(const char* method, const std::vector<std::string>& path, const std::string* body,
                std::string& answer);

  std::string base_;
  std::string auth_;  // never logged
  RestLimits limits_;
  std::mutex pool_mutex_;
  std::vector<CURL*> idle_;
};

}  // namespace pv
