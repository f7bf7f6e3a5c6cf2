/*
 * Looks for a repeated kind first, so letters are gathered only when play is over.
 */
#include "games/sachunsung/CardEndCheck.h"

#include <unordered_set>

#include "games/sachunsung/CardKind.h"

namespace pv {

CardEndCheck::Verdict CardEndCheck::judge(const std::vector<int>& kinds) {
  Verdict v;
  std::unordered_set<int> seen;
  for (int k : kinds)
    if (!seen.insert(k).second) return v;
  for (int k : kinds)
    if (card_kind::is_heart(k)) v.letters.push_back(card_kind::heart_letter(k));
  // Kinds {84, 87} give clear with letter 1; {84} alone or an empty list gives win.
  v.outcome = v.letters.empty() ? Outcome::win : Outcome::clear;
  return v;
}

}  // namespace pv
