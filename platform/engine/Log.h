#pragma once
#include <mutex>
#include <string>
#include <vector>

namespace pv {

// The debug log. Lines also go to stderr unless quiet; the driver drains them.
class Log {
public:
  static Log& get();
  void line(const std::string& text);
  std::vector<std::string> drain();
  void set_echo(bool on) { echo_ = on; }

private:
  std::mutex mutex_;
  std::vector<std::string> pending_;
  bool echo_ = true;
};

inline void log_line(const std::string& text) { Log::get().line(text); }

}  // namespace pv
