#pragma once
#include <string>

#include "platform/engine/Links.h"

namespace pv {

// Opens links with the desktop's opener (xdg-open), the URL passed as one argument with no
// shell in between. Refused schemes are logged and not opened.
class DesktopLinks : public Links {
public:
  explicit DesktopLinks(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  bool open(const std::string& url) override;

private:
  std::string opener_;
};

}  // namespace pv
