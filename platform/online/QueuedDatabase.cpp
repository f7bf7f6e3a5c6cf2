/*
 * Checks each database request, then turns it into a job for one RequestQueue that runs jobs in
 * order against a shared DbBackend. A refused request becomes a job too, one that returns an empty
 * result, so its answer keeps its place. read_now and write_now go round the queue and call the
 * backend on the caller's thread, so they can overtake requests still pending. The offline flag is
 * read when a request is made, not when its job runs.
 */
#include "platform/online/QueuedDatabase.h"

#include "platform/engine/Log.h"
#include "platform/online/DbPath.h"
#include "platform/online/JsonTree.h"

namespace pv {

// The commit lambda captures backend_, not the parameter, which has been moved from by then. Jobs
// and commit each hold a shared pointer, so a worker detached at quit still has a live backend.
QueuedDatabase::QueuedDatabase(std::shared_ptr<DbBackend> backend, bool deterministic,
                               std::optional<std::chrono::milliseconds> quit_budget)
    : backend_(std::move(backend)),
      quit_budget_(quit_budget),
      queue_(deterministic, [backend = backend_] { return backend->commit(); }, quit_budget) {}

QueuedDatabase::~QueuedDatabase() {
  // Runs before queue_ is destroyed, so the backend knows the deadline while the queue's
  // destructor waits for the same budget.
  if (quit_budget_) backend_->quit_by(std::chrono::steady_clock::now() + *quit_budget_);
}

bool QueuedDatabase::refused(const std::vector<std::string>& path, std::string& why) const {
  if (offline_) return true;
  if (DbPath::valid(path)) return false;
  why = "database: refused a path segment";
  return true;
}

void QueuedDatabase::fail(std::string why, DbCallback done) {
  // Still answered through the queue, so the order of answers stays the order of requests.
  queue_.submit(
      [why = std::move(why)] {
        // Logged when the job's turn comes; an offline refusal has an empty why and logs nothing
        // here.
        if (!why.empty()) log_line(why);
        return DbResult{};
      },
      std::move(done), false);
}

void QueuedDatabase::get(const std::vector<std::string>& path, DbCallback done) {
  if (std::string why; refused(path, why)) return fail(why, std::move(done));
  queue_.submit([backend = backend_, path] { return backend->fetch(path); }, std::move(done), false);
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
  // The caller's text is passed on unchanged; the parsed value serves the checks and travels
  // beside it.
  write(path, value, json_text, std::move(done));
}

void QueuedDatabase::put_raw_if(const std::vector<std::string>& path, const nlohmann::json& expected,
                                const std::string& json_text, DbCallback done) {
  nlohmann::json value;
  if (!JsonTree::parse(json_text, value)) {
    return fail("database: the value to write is not JSON", std::move(done));
  }
  // writable() moves done away only when it refuses, so done is still whole for the submit below.
  if (!writable(path, value, done)) return;
  // Comparison and write are one job, so no other queued request can come between them.
  queue_.submit([backend = backend_, path, expected, value, text = json_text] {
    return backend->store_if(path, expected, value, text);
  }, std::move(done), true);
}

bool QueuedDatabase::writable(const std::vector<std::string>& path, const nlohmann::json& value,
                              DbCallback& done) {
  std::string why;
  if (path.empty()) why = "database: refused a write over the whole database";
  else if (!JsonTree::writable(value)) why = "database: refused a value with a bad key or too deep";
  if (why.empty() && !refused(path, why)) return true;
  fail(why, std::move(done));
  return false;
}

void QueuedDatabase::write(const std::vector<std::string>& path, const nlohmann::json& value,
                           std::string text, DbCallback done) {
  if (!writable(path, value, done)) return;
  queue_.submit([backend = backend_, path, value, text = std::move(text)] {
    return backend->store(path, value, text);
  }, std::move(done), true);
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
  // A path with no value succeeds with null; on failure out is left untouched.
  out = result.exists ? result.value : nlohmann::json(nullptr);
  return true;
}

bool QueuedDatabase::write_now(const std::string& slash_path, const nlohmann::json& value) {
  std::vector<std::string> path;
  if (!DbPath::split(slash_path, path)) {
    log_line("database: refused a path segment");
    return false;
  }
  if (path.empty()) {
    log_line("database: refused a write over the whole database");
    return false;
  }
  if (offline_) return false;
  if (!JsonTree::writable(value)) {
    log_line("database: refused a value with a bad key or too deep");
    return false;
  }
  // No queue batch commits this write, so it commits itself, and only after a successful store.
  return backend_->store(path, value, JsonTree::dump(value)).ok && backend_->commit();
}

}  // namespace pv
