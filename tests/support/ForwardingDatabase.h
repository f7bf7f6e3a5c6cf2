#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/online/Database.h"

namespace pv::test {

// A database in front of another that forwards every request, and lets a test act just before
// or just after a conditional write is passed on (another phone writing there first, or right
// after it), or pass it on as a plain write (a server without conditional writes).
class ForwardingDatabase : public Database {
public:
  explicit ForwardingDatabase(Database& inner) : inner_(inner) {}

  void get(const std::vector<std::string>& path, DbCallback done) override { inner_.get(path, std::move(done)); }
  void put(const std::vector<std::string>& path, const nlohmann::json& value, DbCallback done) override {
    inner_.put(path, value, std::move(done));
  }
  void put_raw(const std::vector<std::string>& path, const std::string& text, DbCallback done) override {
    inner_.put_raw(path, text, std::move(done));
  }
  void put_raw_if(const std::vector<std::string>& path, const nlohmann::json& expected, const std::string& text,
                  DbCallback done) override {
    if (before_conditional) before_conditional(path);
    if (unconditional) inner_.put_raw(path, text, std::move(done));
    else inner_.put_raw_if(path, expected, text, std::move(done));
    if (after_conditional) after_conditional(path);
  }
  void pump() override { inner_.pump(); }
  void set_offline(bool offline) override { inner_.set_offline(offline); }
  bool offline() const override { return inner_.offline(); }
  bool read_now(const std::string& p, nlohmann::json& out) override { return inner_.read_now(p, out); }
  bool write_now(const std::string& p, const nlohmann::json& v) override { return inner_.write_now(p, v); }

  Database& inner() { return inner_; }

  // Run with the path of each conditional write, before and after it is passed on.
  std::function<void(const std::vector<std::string>&)> before_conditional, after_conditional;
  bool unconditional = false;

private:
  Database& inner_;
};

}  // namespace pv::test
