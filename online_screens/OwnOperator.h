#pragma once
#include <string>

namespace pv {

class Database;

// On the embedded database the device is its own operator: the period date is the first day
// of the current month, moved forward when a new month has begun. The hosted database's
// operators move it themselves.
class OwnOperator {
public:
  // `period` as it stands, or the first day of `today`'s month when it is absent, unreadable
  // or in an earlier month. Never moved back.
  static std::string period_for(const std::string& period, const std::string& today);
  // A new embedded database: the period date and no notices, where absent.
  static void seed(Database& db, const std::string& today);
};

}  // namespace pv
