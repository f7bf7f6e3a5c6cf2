#pragma once
#include <sys/types.h>

#include <cstdint>
#include <string>

namespace pv {

// Whole-file text reads and crash-safe writes.
class TextFile {
public:
  // For files that can hold accounts or tokens.
  static constexpr mode_t private_mode = 0600;
  static bool exists(const std::string& path);
  // Reads every byte of a regular file. False when the file is missing (silently) or
  // unreadable, not a regular file, or a symbolic link (with a log line); `out` is then
  // unchanged. Assets, which the game does not write, may be reached through a link.
  // A file larger than `max_bytes` is refused with a log line.
  enum class Links { refuse, follow };
  static bool read(const std::string& path, std::string& out, Links links = Links::refuse,
                   size_t max_bytes = SIZE_MAX);
  // Writes a temporary file beside `path`, syncs it and renames it over `path`, so the file
  // holds either its old or its new content. `mode` is applied as given, whatever the umask.
  // On failure the old file is untouched, the temporary is removed and a line is logged.
  static bool write_atomic(const std::string& path, const std::string& content,
                           mode_t mode = 0644);
  // Whether `name` is one of the temporary files write_atomic makes (NAME.tmp-XXXXXX), so a
  // save cut short by a crash can be cleaned up at the next start.
  static bool is_temporary(const std::string& name);
};

}  // namespace pv
