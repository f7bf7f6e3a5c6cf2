/*
 * Checks, splits and writes out database paths held as lists of segments. split() accepts a path
 * only if valid() passes each segment, whereas join() and encode() check nothing themselves. An
 * empty list is the root and gives empty text.
 */
#include "platform/online/DbPath.h"

#include <cstring>

namespace pv {

bool DbPath::valid_segment(const std::string& segment) {
  if (segment.empty() || segment.size() > max_key_bytes) return false;
  for (unsigned char c : segment) {
    if (c < 0x20 || c == 0x7f) return false;
    if (std::strchr(".$#[]/", c) != nullptr) return false;
  }
  return true;
}

bool DbPath::valid(const std::vector<std::string>& path) {
  for (const auto& s : path) {
    if (!valid_segment(s)) return false;
  }
  return true;
}

bool DbPath::split(const std::string& slash_path, std::vector<std::string>& out) {
  std::string text = slash_path;
  // At most one slash goes from each end: "/a/b/" gives a and b, while "a//b" keeps an empty
  // middle segment and is refused.
  if (!text.empty() && text.front() == '/') text.erase(0, 1);
  if (!text.empty() && text.back() == '/') text.pop_back();
  std::vector<std::string> parts;
  if (!text.empty()) {
    size_t start = 0;
    while (true) {
      size_t slash = text.find('/', start);
      parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
  }
  if (!valid(parts)) return false;
  // Written only on success, so a refused path leaves the caller's list as it was.
  out = std::move(parts);
  return true;
}

std::string DbPath::join(const std::vector<std::string>& path) {
  std::string out;
  for (const auto& s : path) {
    if (!out.empty()) out += '/';
    out += s;
  }
  return out;
}

std::string DbPath::percent_encode(const std::string& text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that c >> 4 stays within 0 to 15 for bytes above 0x7f. A space (0x20) becomes
  // %20, and each byte of a multi-byte UTF-8 character gets its own escape.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string DbPath::encode(const std::vector<std::string>& path) {
  std::string out;
  for (const auto& s : path) {
    if (!out.empty()) out += '/';
    out += percent_encode(s);
  }
  return out;
}

}  // namespace pv
