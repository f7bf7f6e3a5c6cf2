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
  // is filled up with 0.
  static std::vector<int> f_gamedata_convert(const std::vector<std::string>& texts);
  static std::vector<std::string> f_gamedata_convert2(const std::vector<int>& values);

  // The whole record read from, or written to, the game data file.
  static std::vector<int> load(c_file& file);
  static void save(c_file& file, const std::vector<int>& record);

  // A decimal whole number, optionally signed and surrounded by blanks, that fits an int.
  static bool parse(const std::string& text, int& out);
};

}  // namespace pv
