#pragma once
#include <string>

namespace pv::test {

// Collects the log lines written while it lives (earlier lines are dropped).
class LogCapture {
public:
  LogCapture();
  // Every line logged so far, one per line.
  const std::string& text();
  bool contains(const std::string& part) { return text().find(part) != std::string::npos; }

private:
  std::string text_;
};

}  // namespace pv::test
