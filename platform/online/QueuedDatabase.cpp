/*
 * Checks each request in the caller's thread and hands the accepted ones to the backend. get(),
 * put() and put_raw() queue a job and report through the callback, refusals included; both puts
 * meet in write(), which checks the value. read_now() and write_now() bypass the queue and block
 * the caller, so they can overtake writes queued earlier and reach the backend while the worker is
 * using it.
 */
#include "platform/online/QueuedDatabase.h"

#include "platform/engine/Log.h"
#include "platform/online/DbPath.h"
#include "platform/online/JsonTree.h"

namespace pv {

QueuedDatabase::QueuedDatabase(std::shared_ptr<DbBackend> backend, bool deterministic)
    : backend_(std::move(backend)), queue_(deterministic) {}

bool QueuedDatabase::refused(const std::vector<std::string>& path, std::string& why) const {
  // Leaves `why` empty, so fail() logs no reason. The flag is read when a request is made: jobs
  // already queued still reach the backend.
  if (offline_) return true;
  if (DbPath::valid(path)) return false;
  why = "database: refused a path segment";
  return true;
}

void QueuedDatabase::fail(std::string why, DbCallback done) {
  // Still answered through the queue, so the order of answers stays the order of requests.
  queue_.submit(
      [why = std::move(why)] {
        if (!why.empty()) log_line(why);
        return DbResult{};
      },
      std::move(done));
}

void QueuedDatabase::get(const std::vector<std::string>& path, DbCallback done) {
  if (std::string why; refused(path, why)) return fail(why, std::move(done));
  // The job runs after this call has returned, so it owns a copy of the path and a share of the
  // backend.
  queue_.submit([backend = backend_, path] { return backend->fetch(path); }, std::move(done));
}

void QueuedDatabase::put(const std::vector<std::string>& path, const nlohmann::json& value,
                         DbCallback done) {
  write(path, value, JsonTree::dump(value), std::move(done));
}

void QueuedDatabase::put_raw(const std::vector<std::string>& path, const std::string& json_text,
                             DbCallback done) {
  nlohmann::json value;
  if (!JsonTree::parse(json_text, value)) {
    return fail("database: the value to write is not JSON", std::move(done));
  }
  // The text goes on exactly as the caller wrote it, not dumped again; the parsed value is there
  // for the checks and for the backend's use.
  write(path, value, json_text, std::move(done));
}

void QueuedDatabase::write(const std::vector<std::string>& path, const nlohmann::json& value,
                           std::string text, DbCallback done) {
  if (std::string why; refused(path, why)) return fail(why, std::move(done));
  if (!JsonTree::writable(value)) {
    return fail("database: refused a value with a bad key or too deep", std::move(done));
  }
  queue_.submit([backend = backend_, path, value, text = std::move(text)] {
    return backend->store(path, value, text);
  }, std::move(done));
}

bool QueuedDatabase::read_now(const std::string& slash_path, nlohmann::json& out) {
  std::vector<std::string> path;
  if (!DbPath::split(slash_path, path)) {
    log_line("database: refused a path segment");
    return false;
  }
  if (offline_) return false;
  DbResult result = backend_->fetch(path);
  if (!result.ok) return false;
  // An absent node is a successful read that gives null; a refused or failed read returns false
  // and leaves `out` alone.
  out = result.exists ? result.value : nlohmann::json(nullptr);
  return true;
}

bool QueuedDatabase::write_now(const std::string& slash_path, const nlohmann::json& value) {
  std::vector<std::string> path;
  if (!DbPath::split(slash_path, path)) {
    log_line("database: refused a path segment");
    return false;
  }
  if (offline_) return false;
  if (!JsonTree::writable(value)) {
    log_line("database: refused a value with a bad key or too deep");
    return false;
  }
  return backend_->store(path, value, JsonTree::dump(value)).ok;
}

}  // namespace pv
