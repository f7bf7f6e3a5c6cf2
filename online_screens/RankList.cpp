#include "online_screens/RankList.h"

#include <algorithm>

namespace pv {

int RankList::add(RankEntries& list, const RankEntry& entry, bool query) {
  if (list.empty()) {
    if (!query) list.push_back(entry);
    return 1;
  }
  auto mine = std::find_if(list.begin(), list.end(), [&](const RankEntry& e) { return e.device == entry.device; });
  if (mine != list.end()) {
    if (mine->score >= entry.score) return 0;
    if (!query) list.erase(mine);
  }
  auto place = std::find_if(list.begin(), list.end(), [&](const RankEntry& e) { return e.score < entry.score; });
  // A query keeps the old entry in the list: it stands behind the new place, so it never
  // moves the place.
  int rank = static_cast<int>(place - list.begin()) + 1;
  if (!query) list.insert(place, entry);
  return rank;
}

int RankList::last_of(const RankEntries& list, const std::string& device) {
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (list[i].device == device) return i;
  return -1;
}

}  // namespace pv
