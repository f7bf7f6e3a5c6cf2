#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/online/Handover.h"
#include "platform/online/PasswordTask.h"

namespace pv {

class Database;
class PasswordHasher;

// The steps the three account controllers share: reads of the user branch whose answers are
// handed over from the database's thread, the two sentinel reads that mark when every earlier
// read has been answered, the check of a typed password against the stored hash (an old
// clear-text value is compared as it is and replaced by a hash after the login), and
// single-field writes. Each frame the answers are taken, the sentinels stepped, then step().
class c_database_base : public Behaviour {
public:
  enum ReadType { kSentinel0, kSentinel1, kCreatePw, kLoginPw, kCoin, kWin, kReadTypes };

  c_database_base();
  void update() override;

  void f_check_id(const std::string& name0, const std::string& name1);
  void f_read_data(const std::string& name0, const std::string& name1, int type);
  void f_write_over(const std::string& id, const std::string& sub, const std::string& value);
  void f_reset_val();

  std::string s_dirname = "quorvel_user";
  std::string s_checkid0, s_checkid1;
  bool b_checkid0 = false, b_checkid1 = false;
  std::string s_loginpw_load;
  std::string s_createpw;
  std::vector<std::string> s_createnews = std::vector<std::string>(6);
  std::vector<std::string> s_existids = std::vector<std::string>(6);
  bool b_createjoongcheck = false, b_existcheck = false;

protected:
  enum class Check { pending, match, mismatch };
  enum class Login { waiting, no_such_id, wrong_password, arrived };

  virtual void step() = 0;
  // The field a read of this type fills.
  virtual std::string* answer_field(int type);

  // A read not yet answered, a password being checked or a hash being made for a write.
  bool awaiting() const;
  // A read of this type (or a sentinel) came back as a failure since the last reset.
  bool read_failed(int type) const { return failed_[type]; }
  // A read of this type found a value (of any kind, empty text included) since the last reset.
  bool read_found(int type) const { return found_[type]; }
  // The value that read found, as the database holds it (null when absent).
  const nlohmann::json& read_value(int type) const { return values_[type]; }
  bool sentinel_failed() const { return failed_[kSentinel0] || failed_[kSentinel1]; }
  // Whether `typed` is the password `stored` (non-empty) stands for; pending while a hash is
  // being checked.
  Check check_password(const std::string& stored, const std::string& typed);
  // A login of s_existids[0] once the sentinels have answered: `stored` (the password read)
  // is checked against `typed`, then the account's coin and win are read; `arrived` once
  // both have answered, s_existids[4] holding the coins as every count keeps them and [5]
  // a win record "a/b" (an absent or odd value reads 0 and "0/0").
  Login step_login(const std::string& stored, const std::string& typed);
  // After a login has matched and its coin and win have arrived: the login's date, and an old
  // clear-text password replaced by its hash.
  void finish_login(const std::string& id, const std::string& typed);
  PasswordHasher* hasher() const;
  std::string now_text() const;
  bool korean() const;

private:
  struct Answer {
    bool ok = false;
    bool exists = false;
    std::string text;
    nlohmann::json value;
  };
  struct Upgrade {
    std::string id;
    PasswordTask<std::string> hash;
  };
  Database* database() const;
  void take_answers();
  void forget(int type);
  void step_sentinels();
  void step_upgrades();

  std::array<Handover<Answer>, kReadTypes> answers_;
  std::array<bool, kReadTypes> failed_{}, found_{}, arrived_{};
  std::array<bool, kReadTypes> asked_{};  // sent since it was last forgotten, its answer not taken yet
  std::array<nlohmann::json, kReadTypes> values_;
  std::optional<PasswordTask<bool>> verify_;
  bool clear_text_match_ = false;
  std::vector<Upgrade> upgrades_;
};

}  // namespace pv
