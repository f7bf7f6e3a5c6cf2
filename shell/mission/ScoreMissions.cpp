/*
 * Looks up the popup texts of two games by stage number. Both public functions pass their own
 * table to one search, which returns the first range holding the stage, in Korean or English.
 */
#include "shell/mission/ScoreMissions.h"

#include <span>

namespace pv {

namespace {

struct Stages {
  int first, last;
  const char* eng;
  const char* kor;
};

constexpr Stages kSachunsung[] = {
    {1, 9, "Eliminate all cards.", "모든카드를 없애라."},
    {10, 18, "Eliminate all cards. It becomes a little difficult.", "모든카드를 없애라.조금 어려워져요."},
    {19, 27, "Eliminate all cards. There are hidden Cards.", "모든카드를 없애라. 가려진 카드가 있어요."},
    {28, 36, "Eliminate all cards. There are things that interfere.", "모든카드를 없애라. 방해하는 것들이 등장합니다."},
};

constexpr Stages kJewel[] = {
    {1, 2, "Get rid of the gems and fill the gauges to your goal. It is easy enough to clear even if you do not do anything.",
     "보석을 없애서 게이지를 목표까지 채워라. 가만히 있어도 클리어 할 수 있을 정도."},
    {3, 18, "Get rid of the gems and fill the gauges to your goal.", "보석을 없애서 게이지를 목표까지 채워라."},
    {19, 31, "There is a part that is blocked.", "가려지는 부분이 생깁니다.."},
    {32, 36, "There are things that interfere.", "방해하는 것들이 등장합니다."},
};

MissionTexts texts(std::span<const Stages> table, int stage, bool kor) {
  for (const Stages& s : table) {
    if (stage < s.first || stage > s.last) continue;
    // The mission varies by range while the reward text does not: jewel stage 20 falls in 19 to 31
    // and gets that row's mission.
    return {kor ? s.kor : s.eng, kor ? "점수와 같은 Coin 지급." : "Coin payment according to score"};
  }
  return {};
}

}  // namespace

// The store goes unused, but it keeps the argument list that c_game_single::f_mission() passes to
// a game's missions function.
MissionTexts ScoreMissions::sachunsung(PreferenceStore&, int stage, bool kor) { return texts(kSachunsung, stage, kor); }
MissionTexts ScoreMissions::jewel(PreferenceStore&, int stage, bool kor) { return texts(kJewel, stage, kor); }

}  // namespace pv
