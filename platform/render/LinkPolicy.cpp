/*
 * Lets a link through only when it begins with one of four schemes and holds no space or control
 * character anywhere; the rest are refused and logged.
 */
#include "platform/render/LinkPolicy.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/Log.h"

namespace pv {

namespace {

// Only the url is lowercased, so `scheme` must be given in lower case. A url that is nothing but
// the scheme fails too, and the length test keeps url[i] in range.
bool starts_with_scheme(const std::string& url, const std::string& scheme) {
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
  return true;
}

}  // namespace

bool LinkPolicy::allowed(const std::string& url) {
  bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || u == ' ';
  });
  bool known = false;
  for (const char* scheme : {"http://", "https://", "market://", "itms-apps://"})
    if (starts_with_scheme(url, scheme)) known = true;
  if (clean && known) return true;
  std::string shown = url.substr(0, 200);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';  // one log line, whatever the link holds
  log_line("link refused (only http, https, market and itms-apps links open): " + shown);
  return false;
}

}  // namespace pv
