#include "platform/store/CorruptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/engine/Log.h"
#include "platform/store/TextFile.h"

namespace pv {

namespace {

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local {};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

std::string CorruptFile::move_aside(const std::string& path) {
  const std::string stem = path + ".corrupt-" + timestamp();
  std::string target = stem;
  for (int n = 2; TextFile::exists(target); ++n) target = stem + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    log_line("file: cannot move " + path + " aside: " + std::strerror(errno));
    return {};
  }
  // The copy may hold accounts or tokens, whatever the damaged file's own mode was. A link
  // moved aside is left as a link: its target lies outside the folder and is not ours.
  int fd = ::open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, 0600);
    ::close(fd);
  }
  return target;
}

}  // namespace pv
