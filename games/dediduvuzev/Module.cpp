/*
 * Describes the game to the shell in one GameProfile row and registers that row, its pictures and
 * its behaviours. The row carries texts, modes, the item catalogue, control hints and end reasons,
 * plus a function that turns a turn count into a coin measure: 10 turns give 5000 - 1500 = 3500,
 * and from 34 turns on the result is below zero. register_dediduvuzev is the entry point and fills
 * the registries its caller passes in.
 */
#include "games/dediduvuzev/DediDuvuzevMissions.h"
#include "games/dediduvuzev/GameName.h"
#include "games/dediduvuzev/DediduvuzevReasons.h"
#include "games/dediduvuzev/c_cam_dediduvuzev.h"
#include "games/dediduvuzev/c_game_dediduvuzev.h"
#include "games/dediduvuzev/c_missile.h"
#include "games/dediduvuzev/DediduvuzevLooks.h"
#include "kit/ModuleRegistries.h"
#include "kit/handoff/PlayMode.h"
#include "kit/profile/GameTable.h"
#include "platform/engine/Registry.h"
#include "platform/render/looks/ItemSets.h"

namespace pv {

namespace {

using namespace modes;

// The same three object names are looked up in c_game_dediduvuzev::hide_for_computer, so a renamed
// label has to change there too.
constexpr PlayerLabel kPlayerLabels[] = {
    {"Text_road", {"Load", "장전"}},
    {"Text_wind", {"Wind", "바람"}},
    {"Text_zoom", {"Zoom", "확대"}},
};

// What the game is to the shell and the online screens (GameProfile declares the fields).
const GameProfile kRow = {
    .name = games::dediduvuzev,
    .menu_label = {"Dedi Duvuzev", "탱크 슈터"},
    .picture = "s_dediduvuzev",
    .ready_picture = "icon/missile_3",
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
    .player_labels = kPlayerLabels,
    .rank_title = {"Dediduvuzev", "탱크슈터"},
    .rank_attempt_through_shop = true,  // the attempt goes through the shop
    .controls = {{"drive, barrel", "이동·포신"}, {"hold: power, let go: fire", "누르기: 파워, 떼기: 발사"}, {"missiles", "미사일"}, {"next missile", "다음 미사일"}},
    .cover = "hud/cover_5",
    .reasons = dediduvuzev_reasons::all,
};

}  // namespace

// The game's registration function, called from the app's list of modules.
void register_dediduvuzev(ModuleRegistries& modules) {
  modules.games.add(kRow);
  add_dediduvuzev_looks(modules.looks);
  // The item set goes in under the same name as the row. The row above leaves item_pictures unset,
  // so this passes the default that GameProfile gives it.
  add_item_set(modules.looks, kRow.name, dediduvuzev_items(), kRow.item_pictures);
  // The behaviours reach each other by type through get<>(): the controller asks for the missile
  // and the cameras, and the camera asks for the controller.
  modules.behaviours.add<c_cam_dediduvuzev>("c_cam_dediduvuzev");
  modules.behaviours.add<c_game_dediduvuzev>("c_game_dediduvuzev");
  modules.behaviours.add<c_missile>("c_missile");
}

}  // namespace pv
