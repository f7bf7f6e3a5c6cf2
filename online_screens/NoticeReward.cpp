/*
 * Reads rewards out of a notice's text and reshapes its date and body with plain scans; a reward
 * that does not parse comes back as 0 instead of an error.
 */
#include "online_screens/NoticeReward.h"

#include <algorithm>

namespace pv {

namespace {

constexpr int kMax16 = 32767;

// The whole number made of the digits right after `tag`, or 0.
int after(const std::string& process, const std::string& tag) {
  // Just the first occurrence of the tag counts: "coin+x coin+5" gives 0.
  std::size_t at = process.find(tag);
  if (at == std::string::npos) return 0;
  int value = 0;
  std::size_t i = at + tag.size();
  if (i >= process.size() || process[i] < '0' || process[i] > '9') return 0;
  for (; i < process.size() && process[i] >= '0' && process[i] <= '9'; ++i) {
    value = value * 10 + (process[i] - '0');
    // Tested after each digit, so value peaks at 327679 and cannot overflow: "coin+32768" gives 0,
    // not 32767.
    if (value > kMax16) return 0;
  }
  return value;
}

}  // namespace

NoticeReward NoticeReward::of(const std::string& process) {
  return {after(process, "heart+"), after(process, "coin+")};
}

std::string NoticeReward::file_date(const std::string& date) {
  std::string out = date;
  out.erase(std::remove(out.begin(), out.end(), ','), out.end());
  return out;
}

std::string NoticeReward::paragraphs(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    std::size_t semi = text.find(';', start);
    // "a;b" becomes two paragraphs, and an empty text still yields one blank one.
    out += text.substr(start, semi == std::string::npos ? std::string::npos : semi - start) + "\n\n";
    if (semi == std::string::npos) return out;
    start = semi + 1;
  }
}

}  // namespace pv
