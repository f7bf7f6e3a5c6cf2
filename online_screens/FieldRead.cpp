/*
 * Polls for one database value. The completion handler puts its result into a shared handover, and
 * a later poll takes it and either finishes or frees the way for another request.
 */
#include "online_screens/FieldRead.h"

#include "platform/engine/Log.h"

namespace pv {

bool FieldRead::poll(Database* db, double now, DbResult& out) {
  if (done_ || !db) return false;
  DbResult got;
  if (asked_ && answer_.take(got)) {
    asked_ = false;
    if (got.ok) {
      done_ = true;
      out = std::move(got);
      return true;
    }
    log_line("database: read of " + slash_path(path_) + " failed; asked again in a second");
  }
  // The second counts from the last asking, so a failure that took longer is asked again in this
  // same call.
  if (!asked_ && now - last_ask_ >= retry_seconds) {
    asked_ = true;
    last_ask_ = now;
    db->get(path_, [answer = answer_](const DbResult& r) { answer.set(r); });
  }
  return false;
}

std::string slash_path(const std::vector<std::string>& path) {
  std::string s;
  for (const std::string& p : path) s += (s.empty() ? "" : "/") + p;
  return s;
}

}  // namespace pv
