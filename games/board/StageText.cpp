/*
 * Cuts stage text into lines and reads whole-line numbers, refusing a line with stray characters.
 */
#include "games/board/StageText.h"

#include <charconv>
#include <cstdint>

namespace pv {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::vector<std::string> StageText::cut(const std::string& text, char ee) {
  std::vector<std::string> out;
  size_t from = 0;
  for (;;) {
    size_t at = text.find(ee, from);
    // After the last separator the rest is taken, so "a,b," cut at ',' gives "a", "b" and "".
    out.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

bool StageText::read_short(const std::string& line, int& out) {
  size_t b = 0, e = line.size();
  while (b < e && blank(line[b])) ++b;
  while (e > b && blank(line[e - 1])) --e;
  if (b == e) return false;
  const char* first = line.data() + b;
  // from_chars accepts no plus sign, so one is skipped.
  if (*first == '+' && first + 1 < line.data() + e) ++first;
  // The 16-bit type sets the range: 40000 is refused.
  int16_t v = 0;
  auto [end, ec] = std::from_chars(first, line.data() + e, v);
  if (ec != std::errc() || end != line.data() + e) return false;
  out = v;
  return true;
}

}  // namespace pv
