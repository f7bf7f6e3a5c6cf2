#include "shell/result/ReasonText.h"

#include <array>

namespace pv {

namespace {

struct Line {
  const char* en;
  const char* kr;
};

struct Texts {
  ResultReason reason;
  Line own;    // what happened to this side
  Line first;  // the same against another player, when it was a race; empty: `own`
  Line other;  // what happened to the other side
};

constexpr std::array<Texts, 7> kTexts{{
    {ResultReason::out_of_energy, {"Out of energy", "에너지가 바닥났어요"}, {}, {"Opponent out of energy", "상대의 에너지가 바닥났어요"}},
    {ResultReason::time_up, {"Time up", "시간 초과"}, {}, {"Opponent's time is up", "상대의 시간이 끝났어요"}},
    {ResultReason::tank_destroyed, {"Tank destroyed", "탱크가 파괴됐어요"}, {}, {"Enemy tank destroyed", "상대 탱크를 파괴했어요"}},
    {ResultReason::out_of_turns, {"Out of turns", "턴을 모두 썼어요"}, {}, {"Opponent out of turns", "상대가 턴을 모두 썼어요"}},
    {ResultReason::goal_reached, {"Goal reached", "목표 달성"}, {"Reached the goal first", "먼저 목표 달성"},
     {"Opponent reached the goal first", "상대가 먼저 목표 달성"}},
    {ResultReason::board_cleared, {"Board cleared", "카드를 모두 지웠어요"}, {"Cleared the board first", "먼저 카드를 모두 지웠어요"},
     {"Opponent cleared the board first", "상대가 먼저 카드를 모두 지웠어요"}},
    {ResultReason::last_standing, {"Last tank standing", "끝까지 살아남았어요"}, {}, {"Tank destroyed", "탱크가 파괴됐어요"}},
}};

}  // namespace

std::string ReasonText::for_panel(ResultReason reason, bool won, bool mission, bool korean) {
  for (const Texts& t : kTexts) {
    if (t.reason != reason) continue;
    bool own = mission || won == result_reason::happens_to_winner(reason);
    Line line = !own ? t.other : (!mission && t.first.en) ? t.first : t.own;
    return korean ? line.kr : line.en;
  }
  return "";
}

}  // namespace pv
