#pragma once
#include <atomic>
#include <memory>
#include <string>

#include "platform/online/Device.h"

namespace pv {

class ReachabilityProbe;

// The device services of a desktop or the headless driver. The installation identifier is
// made once from random bytes and kept in the data folder's device_id file. It is letters,
// digits, "-" and "_" only (anything else reads as "_"), since it is a field of ranking entries.
class SystemDevice : public Device {
public:
  static constexpr const char* id_file = "device_id";

  // `db_url` is the hosted database's address in use (DatabaseFactory::rest_address): its host
  // is what reachability checks; with none (the embedded database) the device counts as
  // online unless told otherwise.
  SystemDevice(const std::string& data_dir, const std::string& db_url);
  ~SystemDevice() override;

  std::string install_id() override;
  void set_install_id(const std::string& id) override;
  bool reachable() override;
  std::string date_text() override;
  std::string datetime_text() override;
  // "" goes back to the real date; anything but eight digits is refused with a log line.
  void fix_date(const std::string& yyyymmdd) override;

  void set_offline(bool offline) { offline_ = offline; }
  // Checks the database host now (blocking) and returns what reachable() will report.
  bool refresh_reachability();

private:
  static bool usable_id(const std::string& id);
  // `id` with every character but letters, digits, "-" and "_" replaced by "_".
  static std::string sanitized(const std::string& id);
  static std::string random_id();
  void save_id();

  std::string id_path_;
  std::string id_;
  std::string fixed_date_;
  std::atomic<bool> offline_{false};
  std::unique_ptr<ReachabilityProbe> probe_;
};

}  // namespace pv
