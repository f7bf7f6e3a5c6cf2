#pragma once
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "kit/profile/GameProfile.h"
#include "shell/mission/StageKeys.h"

namespace pv {

class SceneObject;

// The mission screen "mission_ready" (on its "Main Camera"): the stage buttons with their
// locks, the stage popup, the start and ranking buttons. f_mission() also serves the ranking
// screen through StageKeys: it keeps a controller of its own to set up the day's stage, whose
// start does nothing off the mission screen.
class c_game_single : public Behaviour, public StageKeys {
public:
  static constexpr int stage_buttons = GameProfile::stage_buttons;

  c_game_single();
  void start() override;

  void f_start();
  void f_info(int n);
  void f_press_start();
  void f_press_cancel();
  void f_press_rank();
  void f_cheat(int n);
  // Writes stage `sel`'s parameters and texts for `game`. The stage key is taken from
  // `in_sel`, so a caller off the mission screen writes GAME + "_single_stage" itself after.
  void f_mission(int sel, const std::string& game) override;

  // The stages a game has (its row's count; every button for a name that is no game).
  static int stage_count(const std::string& game);

  SceneObject* g_info = nullptr;
  SceneObject* t_mission = nullptr;
  SceneObject* t_reward = nullptr;
  int in_unlock = 0;
  int in_sel = -1;
  bool bo_info = false;
  std::string nametogo;
  std::string cheat;

private:
  std::optional<Color> start_color_;  // the start button's designed colour
  bool playable(int n) const;
  void show_info(bool on);
};

}  // namespace pv
