#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

// The unused half of a one-player game: on the cover that hides it, the game's title
// ("t_black", `st_title_english` or `st_title_korean`), the stage ("t_solo_stage", as the
// stage message reads: "3 STAGE") and the stage's mission ("t_solo_goal", from
// `st_game` + "_single_mission"; the goal's caption "t_solo_goal_label" hides with it when
// the stage has no mission text).
class c_solo_panel : public Behaviour {
public:
  c_solo_panel();
  void start() override;

  std::string st_game;
  std::string st_title_english;
  std::string st_title_korean;
};

}  // namespace pv
