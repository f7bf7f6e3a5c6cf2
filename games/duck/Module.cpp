/*
 * Describes the game to the shell in one constant row and enters it in the app's registries.
 * register_duck adds that row, the drawing rules for the game's pictures, the item icons and the
 * behaviour classes. The item number ties several lists together: position k in the catalogue, in
 * item_pictures and in duck_items is the item that c_game_duck::f_item handles as case k.
 */
#include "games/duck/GameName.h"
#include "games/duck/c_dagger_duck.h"
#include "games/duck/c_game_duck.h"
#include "games/duck/c_game_duck_block.h"
#include "games/duck/c_game_duck_duck.h"
#include "games/duck/c_game_duck_itemcoll.h"
#include "games/duck/c_game_duck_main.h"
#include "games/duck/DuckLooks.h"
#include "kit/ModuleRegistries.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameTable.h"
#include "platform/engine/Registry.h"
#include "platform/render/looks/ItemSets.h"

namespace pv {

namespace {

using namespace modes;

// What the game is to the shell and the online screens (GameProfile declares the fields).
const GameProfile kRow = {
    .name = games::duck,
    .menu_label = {"Zevudo Dera", "오리날다"},
    .picture = "s_duck",
    .ready_picture = "icon/block_1",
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
    .rank_title = {"Zevudo Dera", "오리날다"},
    .controls = {{}, {"hold: charge, let go: jump", "누르기: 충전, 떼기: 점프"}, {"items", "아이템"}, {"next item", "다음 아이템"}},
    .cover = "hud/cover_3",
};

}  // namespace

// The game's registration function, called from the app's list of modules.
void register_duck(ModuleRegistries& modules) {
  modules.games.add(kRow);
  add_duck_looks(modules.looks);
  // The icons and the row's picture names go in together, eight of each in the same order.
  // c_game_duck.cpp holds the same eight names in kItemPictures to turn a picture back into a
  // number, so a change of order has to be made there too.
  add_item_set(modules.looks, kRow.name, duck_items(), kRow.item_pictures);
  // The strings are plain literals, so renaming a class leaves its registered name as it was.
  modules.behaviours.add<c_dagger_duck>("c_dagger_duck");
  modules.behaviours.add<c_game_duck>("c_game_duck");
  modules.behaviours.add<c_game_duck_block>("c_game_duck_block");
  modules.behaviours.add<c_game_duck_duck>("c_game_duck_duck");
  modules.behaviours.add<c_game_duck_itemcoll>("c_game_duck_itemcoll");
  modules.behaviours.add<c_game_duck_main>("c_game_duck_main");
}

}  // namespace pv
