#pragma once
#include <string>

namespace pv {

// What confirming a notice pays, read from its "process" text: the digits right after
// "heart+" or "coin+". A number that cannot be read, is negative or does not fit 16 bits
// pays nothing; the notice still confirms.
struct NoticeReward {
  int hearts = 0;
  int coins = 0;

  static NoticeReward of(const std::string& process);
  // A notice date as the comma-separated notice file can hold it.
  static std::string file_date(const std::string& date);
  // The notice text as shown: every ";"-separated paragraph followed by a blank line.
  static std::string paragraphs(const std::string& text);
};

}  // namespace pv
