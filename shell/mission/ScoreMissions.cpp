#include "shell/mission/ScoreMissions.h"

#include "shell/storage/GameNames.h"

namespace pv {

namespace {

struct Stages {
  const char* game;
  int first, last;
  const char* eng;
  const char* kor;
};

constexpr Stages kStages[] = {
    {games::sachunsung, 1, 9, "Eliminate all cards.", "모든카드를 없애라."},
    {games::sachunsung, 10, 18, "Eliminate all cards. It becomes a little difficult.", "모든카드를 없애라.조금 어려워져요."},
    {games::sachunsung, 19, 27, "Eliminate all cards. There are hidden Cards.", "모든카드를 없애라. 가려진 카드가 있어요."},
    {games::sachunsung, 28, 36, "Eliminate all cards. There are things that interfere.",
     "모든카드를 없애라. 방해하는 것들이 등장합니다."},
    {games::jewel, 1, 2,
     "Get rid of the gems and fill the gauges to your goal. It is easy enough to clear even if you do not do anything.",
     "보석을 없애서 게이지를 목표까지 채워라. 가만히 있어도 클리어 할 수 있을 정도."},
    {games::jewel, 3, 18, "Get rid of the gems and fill the gauges to your goal.", "보석을 없애서 게이지를 목표까지 채워라."},
    {games::jewel, 19, 31, "There is a part that is blocked.", "가려지는 부분이 생깁니다.."},
    {games::jewel, 32, 36, "There are things that interfere.", "방해하는 것들이 등장합니다."},
};

}  // namespace

MissionTexts ScoreMissions::texts(const std::string& game, int stage, bool kor) {
  for (const Stages& s : kStages) {
    if (game != s.game || stage < s.first || stage > s.last) continue;
    return {kor ? s.kor : s.eng, kor ? "점수와 같은 Coin 지급." : "Coin payment according to score"};
  }
  return {};
}

}  // namespace pv
