#pragma once
#include <map>
#include <string>

#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;
struct GameProfile;

// The game-ready screen "game_ready": the chosen game's picture, title and explanation, and
// the play modes it offers. A mode button records "gametype" and leaves at once.
class c_game_ready : public Behaviour {
public:
  c_game_ready();
  void start() override;
  void f_settext();

  void f_press_mission();
  void f_press_mission2();
  void f_press_2player();
  void f_press_team();
  void f_press_death();

  std::string nametogo;
  bool kor = false;
  SceneObject* t_title = nullptr;
  SceneObject* t_exp = nullptr;
  SceneObject* t_mission = nullptr;
  SceneObject* t_mission2 = nullptr;
  SceneObject* t_2player = nullptr;
  SceneObject* t_team = nullptr;
  SceneObject* t_death = nullptr;
  SceneObject* i_image = nullptr;

private:
  void choose(int gametype, const std::string& screen);
  // The mission modes: the stage list, or the shop for the games without stages.
  std::string mission_screen() const;
  // The picture the screen's design gives the game, from the field its row names.
  void f_show_controls(const GameProfile& game);
  std::string picture_of(const GameProfile& game) const;
  void hide(const std::string& button);

  // The games' pictures by the field names their rows give (GameProfile::picture).
  std::map<std::string, std::string> pictures_;
};

}  // namespace pv
