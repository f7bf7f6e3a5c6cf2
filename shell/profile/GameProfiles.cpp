/*
 * Holds the table that tells the shared screens how the games differ, and looks its rows up by
 * game name or by screen name. The mission and ready screens ask of() for a row and branch on its
 * fields, so a game's modes, texts and mission writer are changed here and not there. The name
 * ties a row to the stored nametogo preference. The two games ranked by score have no missions
 * function, for which c_game_single writes empty mission texts. The rows have static storage, so
 * the pointers and spans handed out stay valid while the program runs.
 */
#include "shell/profile/GameProfile.h"

#include "kit/handoff/GameHandoff.h"
#include "kit/handoff/PlayMode.h"
#include "shell/mission/DediDuvuzevMissions.h"
#include "shell/mission/ScoreMissions.h"
#include "shell/mission/ZezaDuduvoMissions.h"
#include "kit/storage/GameNames.h"

namespace pv {

namespace {

using namespace modes;

// Pairs each name with its label, English first and Korean second, the order the table's other
// texts use too. The array has static storage, so it lives as long as the row that refers to it.
// The games::dediduvuzev row is the only one that sets player_labels; the others keep the default.
constexpr PlayerLabel kDediDuvuzevPlayer[] = {
    {"Text_road", {"Load", "장전"}},
    {"Text_wind", {"Wind", "바람"}},
    {"Text_zoom", {"Zoom", "확대"}},
};

// One row per game, in the main menu's order. Fields go in the order GameProfile declares
// them; a field left out keeps its default there.
const GameProfile kGames[] = {
    {
        .name = games::zezaduduvo,
        .menu_label = {"Zeza Duduvo", "탱크 배틀"},
        .picture = "s_tank3d",
        .title = {"Zeza Duduvo", "탱크배틀"},
        .intro = {"Move the tank to destroy the enemy tank.\nYou shouldn't fall outside.\nDestroy the blocks and obtain "
                  "the items.",
                  "탱크를 움직여서 적 탱크를 파괴하세요.\n바깥으로 떨어지면 안됩니다.\n블럭들을 파괴하여 아이템을 "
                  "얻으세요."},
        .modes = GameProfile::modes_of({single_mission, coop_mission, versus, team, free_for_all}),
        .stages = ZezaDuduvoMissions::stages,
        .missions = ZezaDuduvoMissions::write,
        .catalogue = {{
            {150, {"Energy 30%.", "에너지30%."}},
            {200, {"Energy 50%.", "에너지50%."}},
            {300, {"Energy 100%.", "에너지100%."}},
            {200, {"3-second paralysis.", "3초간 마비시키는 탄환."}},
            {200, {"A bullet with a brick.", "벽돌로 가두는 탄환."}},
            {300, {"5 seconds shield.", "보호막5초."}},
            {250, {"A bullet cleaning the periphery.", "주변 벽돌들을 없애는 탄환."}},
            {500, {"Powerful laser.", "강력한 레이저 발사."}},
        }},
        .cover = "hud/cover_4",
    },
    {
        .name = games::dediduvuzev,
        .menu_label = {"Dedi Duvuzev", "탱크 슈터"},
        .picture = "s_dediduvuzev",
        .title = {"Dedi Duvuzev", "탱크슈터"},
        .intro = {"Move the tank, adjust the angle, adjust the power, and discharge.\nDestroy the enemy tank.\nCheck the "
                  "direction and intensity of the wind.",
                  "탱크를 움직이고, 각도를 조절하고, 파워를 조절하여 발사합니다.\n적 탱크를 파괴하세요~\n바람의 방향과 "
                  "세기도 체크하세요~"},
        .modes = GameProfile::modes_of({single_mission, versus}),
        .missions = DediDuvuzevMissions::write,
        // Fewer turns pay more.
        .coin_measure = [](int turns) { return 5000.0f - 150.0f * static_cast<float>(turns); },
        .catalogue = {{
            {50, {"It is bigger than the normal shots.", "일반 탄환보다 크다."}},
            {100, {"Separated from the air into 3 separate sections.", "공중에서 3개로 분리되어 떨어진다."}},
            {150, {"Separated from the air into 5 separate sections.", "공중에서 5개로 분리되어 떨어진다."}},
            {200, {"There are 20 more power than normal shots.", "일반탄환보다 파워가 20 더 많다."}},
            {250, {"There are 40 more power than normal shots.", "일반탄환보다 파워가 40 더 많다."}},
            {300, {"There are 60 more power than normal shots.", "일반탄환보다 파워가 60 더 많다."}},
            {350, {"When you press the button, the laser drops out of the sky.", "버튼을 누르면 하늘에서 레이저가 떨어진다."}},
            {400, {"Double Power Shot.", "일반 탄환의 2배 파워."}},
        }},
        .player_labels = kDediDuvuzevPlayer,
        .cover = "hud/cover_5",
    },
    {
        .name = games::ninja,
        .menu_label = {"Ninja Suricket", "닌자 수리검"},
        .picture = "s_ninja",
        .title = {"Ninja Suricket", "닌자수리검"},
        .intro = {"Drag the screen to launch the repair.\nPlease don't hit the apples or bananas because they are filled "
                  "with energy.\nCharge HEART with the H.E.A.R.T letter(Don't Hit).\nAnd Save Ducks..",
                  "화면을 드래그하여 수리검을 발사하세요\n사과나 바나나는 에너지를 채워주므로 맞추지 마세요~.\nH.E.A.R.T "
                  "글자도 맞추지말고 얻어서 하트를 충전하세요~\n오리도 살려주세요"},
        .modes = GameProfile::modes_of({single_mission, coop_mission, versus}),
        .ranking = GameProfile::Ranking::by_score,
        .catalogue = {{
            {50, {"20% strong daggers.", "20% 강한 수리검."}},
            {100, {"40% strong daggers.", "40% 강한 수리검."}},
            {150, {"60% strong daggers.", "60% 강한 수리검."}},
            {200, {"Thrusting Damage daggers.", "관통 데미지를 주는 수리검."}},
            {250, {"Energy 50%.", "에너지 50%."}},
            {300, {"5 seconds shield.", "보호막5초."}},
            {350, {"Bomb.", "폭탄."}},
            {400, {"Continuous launching daggers.", "연속 발사 수리검."}},
        }},
        .cover = "hud/cover_2",
    },
    {
        .name = games::sachunsung,
        .menu_label = {"Ru-Dide-Daze", "사천성"},
        .picture = "s_sachunsung",
        .title = {"Ru-Dide-Daze", "사천성"},
        .intro = {"This is a game in which you remove the card by choosing not to break the line connecting the same card "
                  "more than 3 times as shown in the picture.",
                  "옆의 그림처럼 같은 카드를 연결하는 선이 3번이상 꺽이지 않도록 선택하여 카드를 지워나가는 게임입니다."},
        .modes = GameProfile::modes_of({single_mission, coop_mission, versus}),
        .missions = ScoreMissions::sachunsung,
        .catalogue = {{
            {200, {"Matches one match.", "맞는짝을 하나 찾아줍니다."}},
            {250, {"It removes a single card.", "카드한짝을 없애줍니다."}},
            {500, {"Eliminates nearby cards.", "주변 카드를 없애줍니다."}},
            {600, {"Shuffle the cards.", "카드를 섞어줍니다."}},
            {150, {"Add a little time.", "시간을 약간 추가합니다."}},
            {200, {"Let time go slowly.", "시간을 천천히 가게 합니다."}},
            {300, {"Pause the time.", "시간을 잠시 멈춥니다."}},
            {500, {"It fills the time.", "시간을 꽉 채웁니다."}},
        }},
        .bought_slots = 6,  // the board leaves room for six
        .cover = "hud/cover_0",
    },
    {
        .name = games::jewel,
        .menu_label = {"Zeriv Ivavavur", "보석맞추기"},
        .picture = "s_jewel",
        .title = {"Zeriv Ivavavur", "보석맞추기"},
        .intro = {"This is a game where you move the selected gems up and down and left and right to match three of the "
                  "same gems.",
                  "선택한 보석을 상하좌우로 움직여서 같은 보석 3개씩 맞춰가는 게임입니다."},
        .modes = GameProfile::modes_of({single_mission, coop_mission, versus}),
        .missions = ScoreMissions::jewel,
        .catalogue = {{
            {400, {"Destroy one line by a vertical line.", "세로선으로 한줄을 파괴."}},
            {400, {"Destroy one line by a horizontal line.", "가로선으로 한줄을 파괴."}},
            {500, {"Destroy a range of jewels.", "일정 범위의 보석을 파괴."}},
            {500, {"Shuffle the cards.", "카드를 섞어줍니다."}},
            {400, {"Hide the blocks you do not see for a while.", "가려진 블럭을 잠시 숨김."}},
            {300, {"Destroy the same kind of jewel.", "같은 한 종류의 보석을 파괴."}},
            {300, {"Pause the time.", "시간을 잠시 멈춥니다."}},
            {400, {"It fills the time.", "시간을 꽉 채웁니다."}},
        }},
        .bought_slots = 6,  // the board leaves room for six
        .cover = "hud/cover_1",
    },
    {
        .name = games::duck,
        .menu_label = {"Zevudo Dera", "오리날다"},
        .picture = "s_duck",
        .title = {"Zevudo Dera", "오리날다"},
        .intro = {"Tap the screen and let the duck fly away.\nWhen you tap, the duck jumps up.",
                  "화면을 탭하여 오리를 멀리 날아가게 해주세요\n탭하면 오리가 점프를 합니다."},
        .modes = GameProfile::modes_of({single_mission, coop_mission, versus}),
        .ranking = GameProfile::Ranking::by_score,
        .catalogue = {{
            {300, {"50% energy recovery.", "에너지 50% 회복."}},
            {400, {"100% energy recovery.", "에너지 100% 회복."}},
            {200, {"Become invincible for a certain time.", "일정 시간 동안 무적이됩니다."}},
            {200, {"Fires faster for a period of time.", "일정 시간 동안 발사 속도가 빨라집니다."}},
            {200, {"The power of the gun is increased for a certain period of time.", "일정 시간 동안 총의 파워가 세집니다."}},
            {200, {"Dash attack for a certain amount of time.", "일정 시간 동안 데쉬 공격을 합니다."}},
            {200, {"It will decrease for a certain period of time.", "일정 시간 동안 작아집니다."}},
            {300, {"Fires a bomb.", "폭탄을 발사합니다."}},
        }},
        // The item pictures do not end in their item number.
        .item_pictures = {"s_item0", "s_item1", "missilb5", "item7", "missilb7", "s_item5", "s_item6", "s_item7"},
        .cover = "hud/cover_3",
    },
};

}  // namespace

// Finds a game's row by walking the table, and gives null for a name that matches none, so a
// caller must test the result before using it. The screens rely on that null:
// c_game_single::stage_count() then counts every button, f_mission() logs and writes nothing, and
// c_game_ready hides the team and free-for-all buttons. The pointer is the address of the table
// row itself, so two calls with the same name return the same pointer.
const GameProfile* GameProfile::of(const std::string& game) {
  // The std::string on the left makes this a comparison of characters, not addresses. It is exact:
  // a different case or a trailing space finds nothing.
  for (const GameProfile& g : kGames)
    if (game == g.name) return &g;
  return nullptr;
}

// Goes the other way, from the name of a screen to the game it belongs to. The table stores no
// screen names; each is derived with GameHandoff::screen_of(), the same call c_game_ready uses to
// open a game for team and free-for-all play, so a change to that naming reaches both directions
// at once. Null means that no row's name leads to this screen.
const GameProfile* GameProfile::of_screen(const std::string& screen) {
  // The first match is returned, so the lookup depends on screen_of() giving each game a different
  // screen; if two shared one, the earlier row would win.
  for (const GameProfile& g : kGames)
    if (screen == GameHandoff::screen_of(g.name)) return &g;
  return nullptr;
}

// Gives the rows in table order without copying them; they are const, so callers can read but not
// alter them. c_game_ready's constructor walks them to register a picture field per game, so a row
// added to the table gets its field there with no further change. The picture names must differ
// between rows, since that constructor uses them as keys and a repeated name would replace the
// earlier value.
std::span<const GameProfile> GameProfile::all() { return kGames; }

}  // namespace pv
