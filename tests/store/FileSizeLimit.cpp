#include "store/FileSizeLimit.h"

#include "platform/engine/Log.h"

namespace pv::test {

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  Log::get().set_echo(false);  // stderr may be a file, which the limit would cut too
  old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &old_limit_);
  rlimit limit = old_limit_;
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &old_limit_);
  std::signal(SIGXFSZ, old_handler_);
  Log::get().set_echo(true);
}

}  // namespace pv::test
