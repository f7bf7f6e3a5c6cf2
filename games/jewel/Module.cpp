/*
 * Registers the jewel game with the app: its profile row, its pictures and the behaviours its
 * scene objects carry. register_jewel adds kRow to the game table and uses the same row's name for
 * the item pictures. The row's catalogue runs in item-number order, the order
 * c_game_jewel::item_effects also uses, so entry 0 removes a column and entry 7 adds time; a
 * change of order has to be made in both.
 */
#include "games/board/ScoreMissions.h"
#include "games/jewel/GameName.h"
#include "games/jewel/c_cam_jewel.h"
#include "games/jewel/c_game_jewel.h"
#include "games/jewel/c_game_jewel_card.h"
#include "games/jewel/JewelLooks.h"
#include "kit/ModuleRegistries.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameTable.h"
#include "platform/engine/Registry.h"
#include "platform/render/looks/ItemSets.h"

namespace pv {

namespace {

using namespace modes;

// The ranges include both ends and follow on without a gap: stage 18 still gets the second text
// and stage 19 the third. They cover stages 1 to 36, so a further stage needs a new row or a
// longer last range.
constexpr ScoreStages kStages[] = {
    {1, 2, "Get rid of the gems and fill the gauges to your goal. It is easy enough to clear even if you do not do anything.",
     "보석을 없애서 게이지를 목표까지 채워라. 가만히 있어도 클리어 할 수 있을 정도."},
    {3, 18, "Get rid of the gems and fill the gauges to your goal.", "보석을 없애서 게이지를 목표까지 채워라."},
    {19, 31, "There is a part that is blocked.", "가려지는 부분이 생깁니다.."},
    {32, 36, "There are things that interfere.", "방해하는 것들이 등장합니다."},
};

// What the game is to the shell and the online screens (GameProfile declares the fields).
const GameProfile kRow = {
    .name = games::jewel,
    .menu_label = {"Zeriv Ivavavur", "보석맞추기"},
    .picture = "s_jewel",
    .ready_picture = "jewel/card/jewel_2",
    .title = {"Zeriv Ivavavur", "보석맞추기"},
    .intro = {"This is a game where you move the selected gems up and down and left and right to match three of the "
              "same gems.",
              "선택한 보석을 상하좌우로 움직여서 같은 보석 3개씩 맞춰가는 게임입니다."},
    .modes = GameProfile::modes_of({single_mission, coop_mission, versus}),
    .missions = [](PreferenceStore&, int stage, bool kor) { return ScoreMissions::texts(kStages, stage, kor); },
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
    .rank_title = {"Zeriv Ivavavur", "보석맞추기"},
    .controls = {{"cursor, then the way to swap", "커서, 그다음 바꿀 방향"}, {"take the jewel", "보석 선택"}, {"items", "아이템"}, {"next item", "다음 아이템"}},
    .cover = "hud/cover_1",
};

}  // namespace

// The game's registration function, called from the app's list of modules.
void register_jewel(ModuleRegistries& modules) {
  modules.games.add(kRow);
  add_jewel_looks(modules.looks);
  add_item_set(modules.looks, kRow.name, jewel_items(), kRow.item_pictures);
  // Each string equals its class name. c_game_jewel looks for the camera and card classes by type
  // on scene objects, so the main camera and the jewel template have to carry them.
  modules.behaviours.add<c_cam_jewel>("c_cam_jewel");
  modules.behaviours.add<c_game_jewel>("c_game_jewel");
  modules.behaviours.add<c_game_jewel_card>("c_game_jewel_card");
}

}  // namespace pv
