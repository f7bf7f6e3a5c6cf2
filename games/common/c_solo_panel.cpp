#include "games/common/c_solo_panel.h"

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "shell/common/Label.h"
#include "shell/handoff/HandoffKeys.h"

namespace pv {

c_solo_panel::c_solo_panel() {
  field("st_game", st_game);
  field("st_title_english", st_title_english);
  field("st_title_korean", st_title_korean);
}

void c_solo_panel::start() {
  HandoffKeys keys = HandoffKeys::read(prefs(), st_game);
  SceneObject& me = object();
  Label::set(me.find("t_black"), keys.kor ? st_title_korean : st_title_english);
  Label::set(me.find("t_solo_stage"), std::to_string(keys.stage + 1) + " STAGE");
  Label::set(me.find("t_solo_goal"), keys.mission);
  for (const char* name : {"t_solo_goal", "t_solo_goal_label"})
    if (SceneObject* o = me.find(name)) o->set_active(!keys.mission.empty());
}

PV_REGISTER_BEHAVIOUR(c_solo_panel)

}  // namespace pv
