/*
 * Registers Ru-Dide-Daze with the shell. One constant profile row holds its names, modes, stage
 * texts, item catalogue and end reasons, and register_sachunsung() hands that row, the item
 * pictures and three behaviours to the registries. Mission texts are made on demand: the row's
 * lambda looks the stage up in kStages and ignores the preference store it receives. The row has
 * static lifetime, so a reference to it stays valid after registration.
 */
#include "games/board/ScoreMissions.h"
#include "games/sachunsung/GameName.h"
#include "games/sachunsung/SachunsungReasons.h"
#include "games/sachunsung/c_cam_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung.h"
#include "games/sachunsung/c_game_sachunsung_card.h"
#include "games/sachunsung/SachunsungLooks.h"
#include "kit/ModuleRegistries.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameTable.h"
#include "platform/engine/Registry.h"
#include "platform/render/looks/ItemSets.h"

namespace pv {

namespace {

using namespace modes;

// The ranges adjoin without gap or overlap, both bounds included: stage 18 still takes the second
// text and stage 19 the third. A new range has to begin one above the previous end.
constexpr ScoreStages kStages[] = {
    {1, 9, "Eliminate all cards.", "모든카드를 없애라."},
    {10, 18, "Eliminate all cards. It becomes a little difficult.", "모든카드를 없애라.조금 어려워져요."},
    {19, 27, "Eliminate all cards. There are hidden Cards.", "모든카드를 없애라. 가려진 카드가 있어요."},
    {28, 36, "Eliminate all cards. There are things that interfere.", "모든카드를 없애라. 방해하는 것들이 등장합니다."},
};

// What the game is to the shell and the online screens (GameProfile declares the fields).
const GameProfile kRow = {
    .name = games::sachunsung,
    .menu_label = {"Ru-Dide-Daze", "사천성"},
    .picture = "s_sachunsung",
    .ready_picture = "card/b_5",
    .title = {"Ru-Dide-Daze", "사천성"},
    .intro = {"This is a game in which you remove the card by choosing not to break the line connecting the same card "
              "more than 3 times as shown in the picture.",
              "옆의 그림처럼 같은 카드를 연결하는 선이 3번이상 꺽이지 않도록 선택하여 카드를 지워나가는 게임입니다."},
    .modes = GameProfile::modes_of({single_mission, coop_mission, versus}),
    .missions = [](PreferenceStore&, int stage, bool kor) { return ScoreMissions::texts(kStages, stage, kor); },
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
    .rank_title = {"Ru-Dide-Daze", "사천성"},
    .controls = {{"cursor", "커서"}, {"choose the card", "카드 선택"}, {"items", "아이템"}, {"next item", "다음 아이템"}},
    .cover = "hud/cover_0",
    .reasons = sachunsung_reasons::all,
};

}  // namespace

// The game's registration function, called from the app's list of modules.
void register_sachunsung(ModuleRegistries& modules) {
  modules.games.add(kRow);
  // Pictures, kRow.catalogue and the board's item_effects() share one order, from 0 for the hint
  // to 7 for the full time. Moving an entry in one list alone would pair a picture or text with
  // another item's effect.
  add_item_set(modules.looks, kRow.name, sachunsung_items(), kRow.item_pictures);
  modules.behaviours.add<c_cam_sachunsung>("c_cam_sachunsung");
  modules.behaviours.add<c_game_sachunsung>("c_game_sachunsung");
  modules.behaviours.add<c_game_sachunsung_card>("c_game_sachunsung_card");
}

}  // namespace pv
