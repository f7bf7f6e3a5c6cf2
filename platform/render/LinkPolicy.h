#pragma once
#include <string>

namespace pv {

// Which links may leave the app: web pages (http, https) and the app stores (market:,
// itms-apps:). Anything else (file:, javascript:, a bare path, text with control characters)
// is refused with a log line.
class LinkPolicy {
public:
  static bool allowed(const std::string& url);
};

}  // namespace pv
