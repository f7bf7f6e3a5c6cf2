#pragma once
#include <sys/resource.h>

#include <csignal>

namespace pv::test {

// Makes writes past `bytes` fail with EFBIG for as long as it lives: a disk that fills up
// mid-write, which root cannot bypass the way it bypasses permissions.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit old_limit_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace pv::test
