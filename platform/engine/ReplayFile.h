#pragma once
#include <string>

#include "platform/engine/Replay.h"

namespace pv {

// A replay as JSON lines (docs/replay.md): a header line, one line per frame that took
// input, a hash line after every 60 frames, and the end line with the last frame's hash.
class ReplayFile {
public:
  static std::string text(const Replay& replay);
  // Replaced atomically: the old file or the new one, never a torn one.
  static bool save(const std::string& path, const Replay& replay);
  // False, with `error` saying what is wrong and on which line, for a file that is not a
  // whole replay; `out` is then unspecified.
  static bool parse(const std::string& text, Replay& out, std::string& error);
  static bool load(const std::string& path, Replay& out, std::string& error);
};

}  // namespace pv
