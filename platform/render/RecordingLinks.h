#pragma once
#include <string>
#include <vector>

#include "platform/engine/Links.h"

namespace pv {

// Headless links: records what would have opened, after the same scheme check as the desktop.
class RecordingLinks : public Links {
public:
  bool open(const std::string& url) override;
  // The links opened since the last call.
  std::vector<std::string> drain();

private:
  std::vector<std::string> opened_;
};

}  // namespace pv
