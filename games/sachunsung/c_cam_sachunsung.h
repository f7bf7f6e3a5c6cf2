#pragma once
#include <string>
#include <vector>

#include "games/board/BoardCameras.h"
#include "games/sachunsung/CardLinkSearch.h"
#include "platform/engine/Behaviour.h"

namespace pv {

class SceneObject;
class c_game_sachunsung;

// The controller on "Main Camera" of the Ru-Dide-Daze screen: sets the cameras up for the
// mode, zooms, reads stage texts and runs the connection search for the boards.
class c_cam_sachunsung : public Behaviour {
public:
  c_cam_sachunsung();
  void start() override;

  // Stage text ind cut into lines at the character ee; no lines when there is no such stage.
  std::vector<std::string> f_loadtext(int ind, char ee);
  static bool f_checkcard(const std::vector<SceneObject*>& g_cards, int x, int z);
  static int f_type(const SceneObject* o);
  static CardCell f_xz(const SceneObject* o);
  // One search from card o0 to card o1 over the cards of g_cards; with showlink the line is
  // drawn by pp.
  bool f_checklink(bool showlink, c_game_sachunsung* pp, const std::vector<SceneObject*>& g_cards,
                   SceneObject* o0, SceneObject* o1);
  // A bent line was found: link2 follows link, and pp draws it when showlink is on. ty (the
  // shape) and pan only trace.
  void f_checklink_ready(bool showlink, c_game_sachunsung* pp, std::vector<CardCell> link,
                         const std::vector<CardCell>& link2, const std::string& ty, bool pan);
  void f_change_zoom(float value) { cameras_.f_change_zoom(value); }

  // The cards of a list as the search sees them, in list order.
  static std::vector<CardSpot> spots(const std::vector<SceneObject*>& g_cards);
  static std::string stage_path(int ind) { return "prefab/sachunsung/stage/stage" + std::to_string(ind); }

  int gametype = 0;
  SceneObject* i_black = nullptr;
  std::string st_link;  // the shape of the last line found

private:
  BoardCameras cameras_;
};

}  // namespace pv
