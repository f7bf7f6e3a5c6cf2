#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <memory>

#include "platform/online/Database.h"
#include "platform/online/DbBackend.h"
#include "platform/online/RequestQueue.h"

namespace pv {

// The client side shared by every backend: checks paths and values before anything is sent,
// fails every request while offline, and answers through one ordered queue.
class QueuedDatabase : public Database {
public:
  void get(const std::vector<std::string>& path, DbCallback done) override;
  void put(const std::vector<std::string>& path, const nlohmann::json& value, DbCallback done) override;
  void put_raw(const std::vector<std::string>& path, const std::string& json_text, DbCallback done) override;
  void put_raw_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                  const std::string& json_text, DbCallback done) override;
  void pump() override { queue_.pump(); }
  bool idle() const override { return queue_.idle(); }
  void set_offline(bool offline) override { offline_ = offline; }
  bool offline() const override { return offline_; }
  bool read_now(const std::string& slash_path, nlohmann::json& out) override;
  bool write_now(const std::string& slash_path, const nlohmann::json& value) override;

protected:
  // `quit_budget`: how long a quit waits for requests still pending (none: until all are done).
  QueuedDatabase(std::shared_ptr<DbBackend> backend, bool deterministic,
                 std::optional<std::chrono::milliseconds> quit_budget = std::nullopt);
  ~QueuedDatabase() override;

private:
  // True when a request must fail without reaching the backend; `why` is its log line, none
  // while offline.
  bool refused(const std::vector<std::string>& path, std::string& why) const;
  void fail(std::string why, DbCallback done);
  // The parsed value of a write, or a refusal answered through `done`.
  bool writable(const std::vector<std::string>& path, const nlohmann::json& value, DbCallback& done);
  void write(const std::vector<std::string>& path, const nlohmann::json& value, std::string text,
             DbCallback done);

  std::shared_ptr<DbBackend> backend_;
  std::atomic<bool> offline_{false};
  std::optional<std::chrono::milliseconds> quit_budget_;
  RequestQueue queue_;  // declared last: it finishes its work before the backend goes
};

}  // namespace pv
