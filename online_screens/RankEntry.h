#pragma once
#include <string>
#include <vector>

namespace pv {

// One entry of a ranking: score;result;nickname;day;period;device, joined by ";". The
// fields carry no escaping, so a nickname is cleaned of ";" before it is stored.
struct RankEntry {
  static constexpr std::size_t max_nickname = 16;

  int score = 0;
  int result = 0;
  std::string nick;
  std::string day;     // the device's date when the entry was made
  std::string period;  // the period date at the last write of its list
  std::string device;

  // The first two fields and the last three are fixed; whatever lies between is the
  // nickname, so an entry written with a ";" in its nickname still reads. False for a text
  // with fewer than six fields or a score or result that is no whole number.
  static bool parse(const std::string& text, RankEntry& out);
  // The entry's text with `period_now` as its period (every write stamps its list afresh).
  std::string text(const std::string& period_now) const;
  // A typed nickname as it may be stored: ";" and control characters removed, cut to 16
  // characters (UTF-8 aware, so a Korean name is never cut inside a letter).
  static std::string clean_nickname(const std::string& typed);
};

using RankEntries = std::vector<RankEntry>;

}  // namespace pv
