/*
 * Picks a mission stage's texts from the first range that includes it, both ends counted, in
 * Korean or English.
 */
#include "games/board/ScoreMissions.h"

namespace pv {

MissionTexts ScoreMissions::texts(std::span<const ScoreStages> table, int stage, bool kor) {
  for (const ScoreStages& s : table) {
    if (stage < s.first || stage > s.last) continue;
    return {kor ? s.kor : s.eng, kor ? "점수와 같은 Coin 지급." : "Coin payment according to score"};
  }
  return {};
}

}  // namespace pv
