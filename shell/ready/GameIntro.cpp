/*
 * Keeps the title and explanation of each game in a constant table and finds a row by the game's
 * name. The caller gets a pointer into the table, holding both languages, and picks the English or
 * Korean pair itself.
 */
#include "shell/ready/GameIntro.h"

#include "shell/storage/GameNames.h"

namespace pv {

namespace {

// Rows are filled by position: game, English title, English explanation, Korean title, Korean
// explanation. All five are plain strings, so two swapped entries would still compile. The order
// of the rows carries no meaning, because lookup goes by name.
constexpr GameIntro kIntros[] = {
    {games::dediduvuzev, "Dedi Duvuzev",
     "Move the tank, adjust the angle, adjust the power, and discharge.\nDestroy the enemy tank.\nCheck the direction "
     "and intensity of the wind.",
     "탱크슈터",
     "탱크를 움직이고, 각도를 조절하고, 파워를 조절하여 발사합니다.\n적 탱크를 파괴하세요~\n바람의 방향과 세기도 "
     "체크하세요~"},
    {games::zezaduduvo, "Zeza Duduvo",
     "Move the tank to destroy the enemy tank.\nYou shouldn't fall outside.\nDestroy the blocks and obtain the items.",
     "탱크배틀", "탱크를 움직여서 적 탱크를 파괴하세요.\n바깥으로 떨어지면 안됩니다.\n블럭들을 파괴하여 아이템을 얻으세요."},
    {games::ninja, "Ninja Suricket",
     "Drag the screen to launch the repair.\nPlease don't hit the apples or bananas because they are filled with "
     "energy.\nCharge HEART with the H.E.A.R.T letter(Don't Hit).\nAnd Save Ducks..",
     "닌자수리검",
     "화면을 드래그하여 수리검을 발사하세요\n사과나 바나나는 에너지를 채워주므로 맞추지 마세요~.\nH.E.A.R.T 글자도 "
     "맞추지말고 얻어서 하트를 충전하세요~\n오리도 살려주세요"},
    {games::duck, "Zevudo Dera", "Tap the screen and let the duck fly away.\nWhen you tap, the duck jumps up.", "오리날다",
     "화면을 탭하여 오리를 멀리 날아가게 해주세요\n탭하면 오리가 점프를 합니다."},
    {games::sachunsung, "Ru-Dide-Daze",
     "This is a game in which you remove the card by choosing not to break the line connecting the same card more "
     "than 3 times as shown in the picture.",
     "사천성", "옆의 그림처럼 같은 카드를 연결하는 선이 3번이상 꺽이지 않도록 선택하여 카드를 지워나가는 게임입니다."},
    {games::jewel, "Zeriv Ivavavur",
     "This is a game where you move the selected gems up and down and left and right to match three of the same "
     "gems.",
     "보석맞추기", "선택한 보석을 상하좌우로 움직여서 같은 보석 3개씩 맞춰가는 게임입니다."},
};

}  // namespace

// Compares the string contents exactly and returns the first match; the row lives as long as the
// program, so the caller must not free it.
const GameIntro* GameIntro::of(const std::string& game) {
  for (const GameIntro& g : kIntros)
    if (game == g.game) return &g;
  // Callers have to check for null before they read a title.
  return nullptr;
}

}  // namespace pv
