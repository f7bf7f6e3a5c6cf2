#include "platform/render/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/render/LinkPolicy.h"

extern char** environ;

namespace pv {

bool DesktopLinks::open(const std::string& url) {
  if (!LinkPolicy::allowed(url)) return false;
  std::string program = opener_, argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    log_line("link " + url + " could not be opened: " + opener_ + ": " + std::strerror(error));
    return false;
  }
  // The opener may wait on a browser; reap it off the main thread so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  return true;
}

}  // namespace pv
