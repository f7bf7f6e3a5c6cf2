/*
 * Derives the period date from the device's date and fills two database keys, but only where a
 * read succeeds and finds null, so a failed read never leads to an overwrite.
 */
#include "online_screens/OwnOperator.h"

#include <algorithm>

#include "platform/online/Database.h"

namespace pv {

namespace {

bool eight_digits(const std::string& s) {
  return s.size() == 8 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string OwnOperator::period_for(const std::string& period, const std::string& today) {
  if (!eight_digits(today)) return period;
  std::string first = today.substr(0, 6) + "01";
  // Year and month compare correctly as text: with today 20240315, 20240229 becomes 20240301 while
  // 20240401 stays.
  if (!eight_digits(period) || period.substr(0, 6) < today.substr(0, 6)) return first;
  return period;
}

void OwnOperator::seed(Database& db, const std::string& today) {
  nlohmann::json value;
  if (db.read_now("quorvel_rank/1_date", value) && value.is_null())
    db.write_now("quorvel_rank/1_date", period_for("", today));
  if (db.read_now("quorvel/num", value) && value.is_null()) db.write_now("quorvel/num", 0);
}

}  // namespace pv
