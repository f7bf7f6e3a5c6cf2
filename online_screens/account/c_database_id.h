#pragma once
#include <optional>
#include <string>

#include "online_screens/account/c_database_base.h"
#include "platform/online/Database.h"

namespace pv {

class SceneObject;

// The login screen's account controller (on "ctext" of "login"): creates an account or logs
// slot 0 in, and shows the outcome in the popup "g_info". The typed password is held only
// here, outside the registered fields, and the record gets its hash.
class c_database_id : public c_database_base {
public:
  // Message types of f_info (the last one is this system's own).
  enum Info { kExistId, kCreated, kNoSuchId, kLoginOk, kWrongPassword, kNoNetwork = 5 };

  c_database_id();
  void start() override;

  void f_start();
  void f_write_new_ready(const std::string& id, const std::string& pw0, const std::string& pid,
                         const std::string& date, const std::string& coin, const std::string& win);
  void f_login(const std::string& id, const std::string& pw);
  void f_press_b_info_ok();
  void f_info(int type);

  SceneObject* g_info = nullptr;

private:
  void step() override;
  // A creation: the ID checked (no record of any kind there), the password hashed, the record
  // written where nothing is, then read back: only a record with this device's "pid" and this
  // hash is ours, since another phone may have written the same ID in between.
  enum class Creation { checking, writing, reading_back };
  void step_creation();
  void step_new_record();
  void finish_creation(int info);
  bool ours(const nlohmann::json& record) const;
  void step_existing();
  void f_write_new(const std::string& pw_hash);
  void read_back();
  void f_prefsid();
  bool toggle_on(const char* name) const;
  void clear_typed();

  std::string typed_pw_;
  std::optional<PasswordTask<std::string>> new_hash_;
  Creation creation_ = Creation::checking;
  Handover<DbResult> record_answer_;
};

}  // namespace pv
