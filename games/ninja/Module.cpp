/*
 * Describes the ninja game in one constant profile and enters it, with its pictures and
 * behaviours, into the app's registries. The profile holds the texts, play modes, item catalogue
 * and control hints; register_ninja hands it to the game table and reuses its name for the item
 * pictures. The behaviours are registered under text names equal to their class names.
 */
#include "games/ninja/GameName.h"
#include "games/ninja/c_dagger.h"
#include "games/ninja/c_enermy.h"
#include "games/ninja/c_game_ninja.h"
#include "games/ninja/c_game_ninja_boss.h"
#include "games/ninja/c_game_ninja_main.h"
#include "games/ninja/NinjaLooks.h"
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
    .name = games::ninja,
    .menu_label = {"Ninja Suricket", "닌자 수리검"},
    .picture = "s_ninja",
    .ready_picture = "icon/star",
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
    .rank_title = {"Rozev Azodaver", "닌자수리검"},
    .controls = {{"aim (left, right)", "조준(좌우)"}, {"hold: strength, let go: throw", "누르기: 힘, 떼기: 던지기"}, {"items", "아이템"}, {"next item", "다음 아이템"}},
    .cover = "hud/cover_2",
};

}  // namespace

// The game's registration function, called from the app's list of modules.
void register_ninja(ModuleRegistries& modules) {
  modules.games.add(kRow);
  add_ninja_looks(modules.looks);
  // Catalogue entries and item pictures are separate tables that pair up by position: the fourth
  // entry, the piercing dagger at 200, goes with the fourth painter in ninja_items(). Reordering
  // one table means reordering the other.
  add_item_set(modules.looks, kRow.name, ninja_items(), kRow.item_pictures);
  // The string is the key a behaviour is registered under, so renaming a class leaves the key as
  // it was unless the string is changed too.
  modules.behaviours.add<c_dagger>("c_dagger");
  modules.behaviours.add<c_enermy>("c_enermy");
  modules.behaviours.add<c_game_ninja>("c_game_ninja");
  modules.behaviours.add<c_game_ninja_boss>("c_game_ninja_boss");
  modules.behaviours.add<c_game_ninja_main>("c_game_ninja_main");
}

}  // namespace pv
