/*
 * Fills in the cover's title, stage and goal once in start(); after that update() copies the stage
 * message whenever its text differs. start() also finds stage_, and until it has, wants_frames()
 * stays false.
 */
#include "games/common/c_solo_panel.h"

#include "platform/engine/SceneObject.h"
#include "kit/language/Label.h"
#include "kit/handoff/HandoffKeys.h"

namespace pv {

c_solo_panel::c_solo_panel() {
  field("st_game", st_game);
  field("st_title_english", st_title_english);
  field("st_title_korean", st_title_korean);
  field("st_goal_english", st_goal_english);
  field("st_goal_korean", st_goal_korean);
  field("g_stage", g_stage);
}

void c_solo_panel::start() {
  HandoffKeys keys = HandoffKeys::read(prefs(), st_game);
  SceneObject& me = object();
  Label::set(me.find("t_black"), keys.kor ? st_title_korean : st_title_english);
  // The stored stage counts from 0, so 2 reads "3 STAGE".
  Label::set(me.find("t_solo_stage"), std::to_string(keys.stage + 1) + " STAGE");
  std::string goal = keys.mission.empty() ? (keys.kor ? st_goal_korean : st_goal_english) : keys.mission;
  Label::set(me.find("t_solo_goal"), goal);
  for (const char* name : {"t_solo_goal", "t_solo_goal_label"})
    if (SceneObject* o = me.find(name)) o->set_active(!goal.empty());
  stage_ = me.find("t_solo_stage");
}

bool c_solo_panel::wants_frames() const {
  if (!g_stage || g_stage->removed() || !g_stage->widget || !stage_ || !stage_->widget) return false;
  const std::string& now = g_stage->widget->text;
  // An empty message is passed over, so the stage written by start() stays until the game has set
  // a text.
  return !now.empty() && now != stage_->widget->text;
}

void c_solo_panel::update() {
  if (wants_frames()) Label::set(stage_, g_stage->widget->text);
}

}  // namespace pv
