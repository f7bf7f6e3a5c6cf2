#pragma once
#include <string>

namespace pv {

// Keeps an unreadable file for inspection instead of overwriting it.
class CorruptFile {
public:
  // Renames `path` to `path.corrupt-YYYYMMDD-HHMMSS` (with a counter if that exists), makes
  // it private, and returns the new name; empty, with a log line, when the rename fails. A
  // symbolic link is renamed itself and never followed.
  static std::string move_aside(const std::string& path);
};

}  // namespace pv
