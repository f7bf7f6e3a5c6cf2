#pragma once
#include <string>

#include "games/jewel/JewelCell.h"
#include "platform/engine/Vec3.h"

namespace pv {

class JewelBoard;

// The jewel record: the cell that holds the jewel, its kind and looks, and its slide and
// fall, which it reports to its board. What shows the jewel (a scene object, or a stand-in in
// tests) supplies the position, the name and the picture.
class JewelPiece {
public:
  static constexpr int anchor_type = -2;  // the record of a cell anchor, which never acts
  static constexpr float snap_distance = 15;

  virtual ~JewelPiece() = default;

  int x = -1;
  int z = -1;
  int p = -1;
  int type = -1;
  int type_h = -1;  // heart letter 0 to 4, or -1
  bool hidden = false;
  Vec3 pos;  // rest position of the jewel's cell
  Vec3 pos_left, pos_right, pos_up, pos_down;
  int in_pos_target = 0;  // sliding towards 1 +x, -1 -x, 2 +z, -2 -z; 0 at rest
  JewelPiece* g_target = nullptr;
  bool bo_return = false;
  bool bo_orig = false;
  float fl_movespeed = 5;
  float fl_dropspeed = 20;
  float sv = 50;
  int zmax = 0;
  std::string phase = "ready";  // "ready", "move", "drop"
  JewelCell g_targetdum;        // the cell whose anchor a fall ends on
  JewelBoard* cj = nullptr;
  bool gone = false;  // removed from its board

  virtual Vec3 position() const = 0;
  virtual void set_position(const Vec3& v) = 0;
  virtual void set_name(const std::string& name) = 0;
  virtual void f_texture() = 0;
  // How a swap looks, told to both jewels of it: under way, refused (on its way back), stood,
  // and back in place after a refusal. Nothing by default.
  enum class SwapLook { moving, refused, stood, back };
  virtual void f_show_swap(SwapLook) {}

  bool anchor() const { return type == anchor_type; }
  bool falling() const { return phase == "drop"; }
  bool sliding() const { return in_pos_target != 0; }

  // Joins the board: pitch, rows, falling direction, snapped to the nearest anchor.
  void f_join(JewelBoard& board);
  // One frame: the slide under way, else the fall.
  void f_step();
  // Whether f_step() would change nothing: not sliding, not falling, and resting on the row
  // below (or the last row).
  bool still() const;

  void f_ani(int v, JewelPiece* target);
  void f_ani_return();
  void f_setpos();
  void f_posreset();
  void f_setposfix(bool bo_return_);

private:
  void f_slide();
  void f_fall();
  void f_stop();
  static Vec3 f_direction(int v);
};

}  // namespace pv
