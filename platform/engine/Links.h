#pragma once
#include <string>

namespace pv {

// Opens web and store links outside the app.
class Links {
public:
  virtual ~Links() = default;
  virtual bool open(const std::string& url) = 0;
};

}  // namespace pv
