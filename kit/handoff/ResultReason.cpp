/*
 * Finds a reason by its stored name with a linear search, a game's own list before the shared one.
 */
#include "kit/handoff/ResultReason.h"

namespace pv::result_reasons {

namespace {

constexpr const ResultReason* kShared[] = {&out_of_energy, &time_up, &goal_reached};

const ResultReason* named(std::span<const ResultReason* const> list, const std::string& name) {
  for (const ResultReason* r : list)
    if (r && name == r->name) return r;
  return nullptr;
}

}  // namespace

const ResultReason* find(std::span<const ResultReason* const> own, const std::string& name) {
  // `none` has an empty name, so a list holding it would otherwise match here.
  if (name.empty()) return nullptr;
  const ResultReason* r = named(own, name);
  return r ? r : named(kShared, name);
}

}  // namespace pv::result_reasons
