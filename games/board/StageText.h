#pragma once
#include <string>
#include <vector>

namespace pv {

// The pieces of a stage text that both card-board games read the same way: the text cut into
// lines, and the number lines at its head.
class StageText {
public:
  // The text cut at every character ee; the pieces keep their carriage returns.
  static std::vector<std::string> cut(const std::string& text, char ee);
  // A 16-bit signed whole number with blanks (the carriage return) around it.
  static bool read_short(const std::string& line, int& out);
};

}  // namespace pv
