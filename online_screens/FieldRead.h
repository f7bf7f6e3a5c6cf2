#pragma once
#include <string>
#include <vector>

#include "platform/online/Database.h"
#include "platform/online/Handover.h"

namespace pv {

// One value read from the database for a screen. A read that succeeds arrives, found or
// absent; a failed read is logged and asked again, at most once a second, with never more
// than one request outstanding. The completion handler only hands the result over.
class FieldRead {
public:
  static constexpr double retry_seconds = 1.0;

  FieldRead() = default;
  explicit FieldRead(std::vector<std::string> path) : path_(std::move(path)) {}

  // Main thread, once a frame: asks when due; true once the value has arrived (then `out`
  // holds it, and the read is done).
  bool poll(Database* db, double now, DbResult& out);
  bool requested() const { return asked_ || done_; }
  bool done() const { return done_; }
  const std::vector<std::string>& path() const { return path_; }

private:
  std::vector<std::string> path_;
  Handover<DbResult> answer_;
  bool asked_ = false;  // a request is outstanding
  bool done_ = false;
  double last_ask_ = -1e9;
};

// The path text of a read for log lines ("quorvel_rank/GAME/max").
std::string slash_path(const std::vector<std::string>& path);

}  // namespace pv
