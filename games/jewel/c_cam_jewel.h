#pragma once
#include <string>
#include <vector>

#include "games/board/BoardCameras.h"
#include "games/jewel/JewelCell.h"
#include "platform/engine/Behaviour.h"

namespace pv {

class JewelGrid;
class JewelPiece;

// The controller on "Main Camera" of the jewel screen: sets up the cameras and the zoom, reads
// stage texts and runs match detection for the boards.
class c_cam_jewel : public Behaviour {
public:
  static constexpr char stage_path[] = "prefab/jewel/stage/stage";

  c_cam_jewel();
  void start() override;
  void f_change_zoom(float value) { cameras_.f_change_zoom(value); }

  SceneObject* i_black = nullptr;  // player 2's half covered in mode 0

  // Stage text ind cut at the character ee; empty, with a log line, when there is none.
  std::vector<std::string> f_loadtext(int ind, char ee);
  std::vector<JewelPiece*> f_checkcard(const JewelGrid& ls, int tmax) const;
  std::vector<JewelCell> f_checkcard2(std::vector<JewelCell> re, const std::vector<std::string>& ls, int tmax,
                                      int xzmax, bool bo_x) const;
  JewelPiece* f_findcard(const std::vector<JewelPiece*>& ls, const JewelPiece& o, int dir) const;
  int f_type(const JewelPiece& o) const;
  JewelCell f_xz(const JewelPiece& o) const;

private:
  BoardCameras cameras_;
};

}  // namespace pv
