/*
 * Picks the line that explains a result to one panel, in the wanted language; an unknown reason
 * gives an empty text.
 */
#include "shell/result/ReasonText.h"

#include "kit/handoff/ResultReason.h"
#include "kit/profile/GameProfile.h"

namespace pv {

std::string ReasonText::for_panel(const GameProfile* game, const std::string& reason, bool won, bool mission, bool korean) {
  const ResultReason* r = result_reasons::find(game ? game->reasons : std::span<const ResultReason* const>{}, reason);
  if (!r) return "";
  bool own = mission || won == r->to_winner;
  // A filled first line takes the place of the own one, but only outside missions.
  const Bilingual& line = !own ? r->other : (!mission && !r->first.empty()) ? r->first : r->own;
  return line.in(korean);
}

}  // namespace pv
