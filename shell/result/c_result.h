#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace pv {

class c_file;

// One player's result panel ("g_result0", "g_result1"): who won, and after a won mission the
// coins and hearts paid into the game data file when "next" is pressed.
class c_result : public Behaviour {
public:
  c_result();
  void start() override;
  void update() override;

  void f_result();
  // Ends the coin count-up at once.
  void f_touch();
  void f_press_next();

  std::string s_win0, s_win1, s_win2, s_lose0, s_lose1, s_lose2;
  std::vector<std::string> s_wins, s_loses;
  int win = 0;
  int gametype = 0;
  std::string nametogo;
  int p = 0;
  SceneObject* i_face = nullptr;
  SceneObject* t_title = nullptr;
  SceneObject* t_reason = nullptr;  // why: under the title
  SceneObject* t_coin = nullptr;
  SceneObject* t_heart = nullptr;
  std::vector<std::string> st_gamedata;
  int in_coin = 0;
  int in_coin_n = 0;
  bool bo_coinplus = true;
  int in_stars = 0;  // stars lit: three for a win, none for a loss

private:
  // The game ranks by score: no stage list, no hearts (GameProfile).
  bool score_ranked() const;
  // Player 1's panel after a won mission (modes 0 and 1): the panel that pays.
  bool mission_won() const;
  void f_reward();
  void play(const std::string& sound);
  void hide_part(SceneObject* o);
  // Stars, the score and the time, and the one-player panel in the middle of the screen.
  void f_show_stats();
  void pop_stars();

  c_file* cfile_ = nullptr;
  bool leaving_ = false;
  bool won_ = false;
  int star_frames_ = 0;
};

}  // namespace pv
