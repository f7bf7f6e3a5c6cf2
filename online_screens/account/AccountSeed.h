#pragma once

namespace pv {

class Database;

// The two fixed records the account flows read to mark the progress of the request queue.
class AccountSeed {
public:
  // Writes "ztest0" and "ztest1" under the user branch where they are missing; an operator's
  // own values are kept.
  static void ensure_sentinels(Database& db);
};

}  // namespace pv
