/*
 * Reads and replaces whole files so that callers see either complete content or a failure. Reading
 * opens first and then inspects the open descriptor, and hands over the content only once the end
 * is reached within the size limit. Writing fills a temporary file beside the target, syncs it and
 * renames it over the target, so an interrupted save leaves the old file in place. The temporary
 * name follows a fixed pattern, which lets leftovers of such saves be recognised later.
 */
#include "platform/store/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/engine/Log.h"

namespace pv {

namespace {

std::string error_text() { return std::strerror(errno); }

// "a/b" gives "a", a bare "b" gives the current folder, and "/b" gives the root rather than an
// empty name.
std::string folder_of(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A write may take only part of the data, so the loop goes on from where it stopped.
bool write_all(int fd, const std::string& content) {
  const char* p = content.data();
  size_t left = content.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    // A write of zero bytes sets no error, so one is supplied for the caller's message.
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; a failure here leaves a good file, so it is not fatal.
void sync_folder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Does not follow links, so a dangling link counts as existing and its name as taken.
bool TextFile::exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool TextFile::read(const std::string& path, std::string& out, Links links, size_t max_bytes) {
  // A FIFO or device must not block the open before it is refused.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::refuse ? O_NOFOLLOW : 0);
  int fd = ::open(path.c_str(), flags);
  if (fd < 0) {
    // A missing file is an ordinary case and is not logged.
    if (errno == ELOOP) log_line("file: " + path + " is a symbolic link; not followed");
    else if (errno != ENOENT) log_line("file: cannot open " + path + ": " + error_text());
    return false;
  }
  struct stat st {};
  // Asked of the descriptor, not the path, so the file checked is the one that is read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    log_line("file: " + path + " is not a regular file");
    ::close(fd);
    return false;
  }
  std::string content;
  std::vector<char> buffer(1 << 16);
  // Checked while reading too: the file may grow meanwhile.
  for (bool too_large = static_cast<uint64_t>(st.st_size) > max_bytes;;) {
    if (too_large) {
      log_line("file: " + path + " is larger than " + std::to_string(max_bytes) + " bytes; not read");
      ::close(fd);
      return false;
    }
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      log_line("file: cannot read " + path + ": " + error_text());
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    content.append(buffer.data(), static_cast<size_t>(n));
    // Exactly max_bytes is still accepted. The check follows each block, so content can exceed the
    // limit by at most one buffer before it is refused.
    too_large = content.size() > max_bytes;
  }
  ::close(fd);
  // Assigned only here, so a failed read leaves the caller's string untouched.
  out = std::move(content);
  return true;
}

namespace {
// Shared by the writer and the recogniser below, which must agree on the pattern.
constexpr const char* temporary_mark = ".tmp-";
constexpr size_t temporary_tail = 6;  // the XXXXXX of mkostemp
}  // namespace

bool TextFile::is_temporary(const std::string& name) {
  const size_t mark = std::char_traits<char>::length(temporary_mark);
  // Something must precede the mark. "a.tmp-Ab12Cd" has 12 characters, one over the 11 of mark and
  // tail, so the mark is looked for at index 1.
  if (name.size() <= mark + temporary_tail) return false;
  size_t at = name.size() - temporary_tail - mark;
  if (name.compare(at, mark, temporary_mark) != 0) return false;
  for (size_t i = at + mark; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

bool TextFile::write_atomic(const std::string& path, const std::string& content, mode_t mode) {
  std::string temp = path + temporary_mark + std::string(temporary_tail, 'X');
  // Replaces the X characters in temp itself, which from here on holds the real name.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    log_line("file: cannot write " + path + ": " + error_text());
    return false;
  }
  // The mode is set before any content goes in, and the data is synced before the rename, so that
  // a crash cannot leave the final name on unwritten data.
  bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, content) && ::fsync(fd) == 0;
  // Saved at once, because close may change errno.
  std::string why = ok ? std::string() : error_text();
  // Closed in either case, but an earlier error keeps its own message.
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = error_text();
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    why = error_text();
  }
  if (!ok) {
    ::unlink(temp.c_str());
    log_line("file: cannot write " + path + ": " + why + "; the old content is kept");
    return false;
  }
  sync_folder(folder_of(path));
  return true;
}

}  // namespace pv
