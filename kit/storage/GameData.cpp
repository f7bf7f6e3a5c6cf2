/*
 * Converts the game data file's text fields to integers and back, repairing what cannot be read.
 * load() takes the fields from c_file and converts them; if one was bad or missing, it saves the
 * repaired record after the old file has been kept aside. save() sends the numbers back through
 * the same store as text.
 */
#include "kit/storage/GameData.h"

#include <charconv>
#include <limits>

#include "platform/engine/Log.h"
#include "kit/storage/FileNames.h"
#include "kit/storage/c_file.h"

namespace pv {

namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool GameData::parse(const std::string& text, int& out) {
  size_t b = 0, e = text.size();
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  bool plus = b < e && text[b] == '+';
  if (plus) ++b;
  // from_chars() takes a minus but no plus, so the plus is skipped by hand, and this test keeps
  // "+-5" from passing as -5.
  if (b == e || (plus && text[b] == '-')) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e;
  int value = 0;
  auto [end, ec] = std::from_chars(first, last, value);
  // The whole trimmed text must be used up: "12a" fails, as does a number too large for an int.
  // `out` is then left unchanged.
  if (ec != std::errc() || end != last) return false;
  out = value;
  return true;
}

std::vector<int> GameData::f_gamedata_convert(const std::vector<std::string>& texts, bool* damaged) {
  std::vector<int> out;
  out.reserve(texts.size());
  bool bad = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    int v = 0;
    if (!parse(texts[i], v)) {
      // The field's bytes stay out of the log: the file may not be ours.
      log_line("game data: field " + std::to_string(i) + " is not a whole number; reading 0");
      bad = true;
    }
    out.push_back(v);
  }
  // A lone "7" becomes 7 and 0, while fields after the coins are kept.
  if (out.size() <= coins) {
    log_line("game data: " + std::to_string(out.size()) + " field(s) instead of hearts and coins; the rest read 0");
    out.resize(coins + 1, 0);
    bad = true;
  }
  if (damaged) *damaged = bad;
  return out;
}

int GameData::add(int count, long long delta) {
  // Widened first, so 2147483647 + 1 is computed exactly and then held at 2147483647.
  long long sum = static_cast<long long>(count) + delta;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

std::vector<std::string> GameData::f_gamedata_convert2(const std::vector<int>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (int v : values) out.push_back(std::to_string(v));
  return out;
}

std::vector<int> GameData::load(c_file& file) {
  bool damaged = false;
  std::vector<int> record = f_gamedata_convert(file.f_load(files::game_data, files::game_data_initial), &damaged);
  // If no copy could be kept, the file is not overwritten and only the returned record is
  // repaired.
  if (damaged && file.f_keep_aside(files::game_data)) save(file, record);
  return record;
}

void GameData::save(c_file& file, const std::vector<int>& record) {
  file.f_savecinfo(files::game_data, f_gamedata_convert2(record));
}

}  // namespace pv
