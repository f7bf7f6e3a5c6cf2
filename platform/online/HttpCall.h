#pragma once
#include <string>
#include <vector>

#include "platform/online/RestLimits.h"

typedef void CURL;

namespace pv {

// One blocking HTTP exchange through libcurl, within the given limits. Only http and https,
// no redirects. URLs may carry secrets, so nothing here logs them.
class HttpCall {
public:
  struct Result {
    bool done = false;   // an answer arrived, whatever its status
    long status = 0;
    std::string body;
    std::string etag;    // the answer's ETag header, when it has one
    std::string error;   // why no answer arrived: no URL, no secret
  };

  static CURL* new_handle();
  static void free_handle(CURL* handle);
  // `body` null: GET; otherwise PUT of that JSON text. `headers` are sent as given.
  static Result run(CURL* handle, const std::string& url, const std::string* body,
                    const RestLimits& limits, const std::vector<std::string>& headers = {});
  // Whether a connection to the URL's host can be opened within the timeout.
  static bool can_connect(const std::string& url, long timeout_ms);
};

}  // namespace pv
