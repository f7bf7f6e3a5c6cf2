#pragma once
#include <string>
#include <vector>

namespace pv {

class c_file;

// The game data record as integers: index 0 hearts, index 1 coins. Shared by every controller
// that keeps the record (main menu, heart counter, heart dialog, result screen).
class GameData {
public:
  static constexpr int hearts = 0;
  static constexpr int coins = 1;

  // Decimal conversion of each field in order. A field that is not a whole number (a file
  // changed from outside) reads as 0 with a log line; a record too short for hearts and coins
  // is filled up with 0. `damaged`, when given, tells whether a field could not be read.
  static std::vector<int> f_gamedata_convert(const std::vector<std::string>& texts,
                                             bool* damaged = nullptr);
  static std::vector<std::string> f_gamedata_convert2(const std::vector<int>& values);

  // The whole record read from, or written to, the game data file. A damaged file is moved
  // aside as a copy before the repaired record (unreadable fields as 0) is written over it.
  static std::vector<int> load(c_file& file);
  static void save(c_file& file, const std::vector<int>& record);

  // A decimal whole number, optionally signed and surrounded by blanks, that fits an int.
  static bool parse(const std::string& text, int& out);

  // `count` + `delta`, held at the int limits: a saved count never wraps.
  static int add(int count, long long delta);
};

}  // namespace pv
