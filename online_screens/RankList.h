#pragma once
#include "online_screens/RankEntry.h"

namespace pv {

// Where a result ranks in a list, best first, and its entry there.
class RankList {
public:
  // At most this many entries are kept of a list as read.
  static constexpr std::size_t max_kept = 1000;

  // The rank (1 is first) `entry` takes in `list`, or 0 when the entry's device already holds
  // an equal or better score there. Unless `query`, the device's worse entry is removed and
  // the new one inserted; a query never changes the list. Equal scores keep the older ahead.
  static int add(RankEntries& list, const RankEntry& entry, bool query);
  // Index of the last entry of `device`, -1 when it has none.
  static int last_of(const RankEntries& list, const std::string& device);
};

}  // namespace pv
