/*
 * Turns ranking entries into ";"-joined text and back, and prepares nicknames for that format.
 * Parsing splits at every ";" and takes the fixed fields from both ends; the output is assigned
 * only once everything has been read.
 */
#include "online_screens/RankEntry.h"

#include <charconv>

namespace pv {

namespace {

// The whole text must be consumed and fit an int, so "", "12a" and "+5" are all refused.
bool whole_number(const std::string& s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t semi = text.find(';', start);
    parts.push_back(text.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
    if (semi == std::string::npos) return parts;
    start = semi + 1;
  }
}

}  // namespace

bool RankEntry::parse(const std::string& text, RankEntry& out) {
  std::vector<std::string> parts = split(text);
  if (parts.size() < 6) return false;
  RankEntry e;
  if (!whole_number(parts[0], e.score) || !whole_number(parts[1], e.result)) return false;
  std::size_t n = parts.size();
  // For "5;1;a;b;D;P;V" n is 7, so i takes 2 and 3 and the nickname is "a;b"; with six parts only
  // part 2 is used.
  for (std::size_t i = 2; i < n - 3; ++i) e.nick += (i > 2 ? ";" : "") + parts[i];
  e.day = parts[n - 3];
  e.period = parts[n - 2];
  e.device = parts[n - 1];
  out = std::move(e);
  return true;
}

std::string RankEntry::text(const std::string& period_now) const {
  return std::to_string(score) + ";" + std::to_string(result) + ";" + nick + ";" + day + ";" + period_now + ";" +
         device;
}

std::string RankEntry::clean_nickname(const std::string& typed) {
  std::string out;
  std::size_t letters = 0;
  for (std::size_t i = 0; i < typed.size() && letters < max_nickname;) {
    auto c = static_cast<unsigned char>(typed[i]);
    // The lead byte's top bits give the sequence length. A stray continuation byte or an invalid
    // lead gets length 1 and is dropped below, because a single byte of 0x80 or more is no letter.
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + len > typed.size()) break;  // a letter cut short at the end of the text
    bool whole = true;  // every byte after the lead is a continuation byte
    for (std::size_t k = 1; k < len; ++k) whole = whole && (static_cast<unsigned char>(typed[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      ++i;  // a broken letter: its lead byte goes, what follows is read on its own (a ";" too)
      continue;
    }
    bool control = c < 0x20 || c == 0x7F;
    if (!control && c != ';' && !(len == 1 && c >= 0x80)) {
      out.append(typed, i, len);
      ++letters;
    }
    i += len;
  }
  return out;
}

}  // namespace pv
