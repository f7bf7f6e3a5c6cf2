#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

// The unused half of a one-player game: on the cover that hides it, the game's title
// ("t_black", `st_title_english` or `st_title_korean`), the stage ("t_solo_stage", as the
// stage message reads: "3 STAGE") and the stage's mission ("t_solo_goal", from
// `st_game` + "_single_mission"; the goal's caption "t_solo_goal_label" hides with it when
// the stage has no mission text, unless the game gives a goal of its own in `st_goal_english`
// and `st_goal_korean`). A game whose stages advance during play names its stage message in
// `g_stage`: the panel's stage then reads as that message does, and a still one changes nothing.
class c_solo_panel : public Behaviour {
public:
  c_solo_panel();
  void start() override;
  void update() override;
  // Only while the stage message reads otherwise than the panel.
  bool wants_frames() const override;

  std::string st_game;
  std::string st_title_english;
  std::string st_title_korean;
  std::string st_goal_english;
  std::string st_goal_korean;
  SceneObject* g_stage = nullptr;

private:
  SceneObject* stage_ = nullptr;
};

}  // namespace pv
