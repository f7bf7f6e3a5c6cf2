/*
 * Describes the game as one constant profile and enters it, with its looks, item pictures and
 * behaviours, in the registries it is handed. The profile takes its stage count and its mission
 * writer from the same class, so the number of stages offered and the table behind them change
 * together. Its catalogue pairs a price with a text in both languages, in the same order as the
 * pictures of the item set: three energy refills, paralysis, brick, shield, clearing shot, laser.
 * Moving an entry in one list means moving it in the other.
 */
#include "games/zezaduduvo/GameName.h"
#include "games/zezaduduvo/ZezaduduvoReasons.h"
#include "games/zezaduduvo/ZezaDuduvoMissions.h"
#include "games/zezaduduvo/c_bullet.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo_cube.h"
#include "games/zezaduduvo/c_game_zezaduduvo_item.h"
#include "games/zezaduduvo/ZezaduduvoLooks.h"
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
    .name = games::zezaduduvo,
    .menu_label = {"Zeza Duduvo", "탱크 배틀"},
    .picture = "s_tank3d",
    .ready_picture = "icon/block_0",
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
    .rank_title = {"Zezaduduvo", "탱크배틀"},
    .controls = {{"drive", "이동"}, {"fire (hold)", "발사(누르기)"}, {"items", "아이템"}, {"next item", "다음 아이템"}},
    .cover = "hud/cover_4",
    .reasons = zezaduduvo_reasons::all,
};

}  // namespace

// The game's registration function, called from the app's list of modules.
void register_zezaduduvo(ModuleRegistries& modules) {
  modules.games.add(kRow);
  add_zezaduduvo_looks(modules.looks);
  // The set goes in under the profile's own name, so both registrations share one key. The profile
  // above leaves item_pictures out, so what is passed here is the default that GameProfile gives
  // it.
  add_item_set(modules.looks, kRow.name, zezaduduvo_items(), kRow.item_pictures);
  // The text is a key of its own, here equal to the class name; renaming a class does not change
  // it.
  modules.behaviours.add<c_bullet>("c_bullet");
  modules.behaviours.add<c_cam_zezaduduvo>("c_cam_zezaduduvo");
  modules.behaviours.add<c_game_zezaduduvo>("c_game_zezaduduvo");
  modules.behaviours.add<c_game_zezaduduvo_cube>("c_game_zezaduduvo_cube");
  modules.behaviours.add<c_game_zezaduduvo_item>("c_game_zezaduduvo_item");
}

}  // namespace pv
