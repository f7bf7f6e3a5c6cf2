#pragma once
#include <string>

namespace pv {

// Device services: installation identifier, reachability, the local date and time.
class Device {
public:
  virtual ~Device() = default;
  virtual std::string install_id() = 0;
  virtual void set_install_id(const std::string& id) = 0;
  virtual bool reachable() = 0;
  virtual std::string date_text() = 0;      // YYYYMMDD, local
  virtual std::string datetime_text() = 0;  // YYYY-MM-DD HH:MM:SS, local
  virtual void fix_date(const std::string& yyyymmdd) = 0;  // tests and the driver
};

}  // namespace pv
