/*
 * Moves one jewel a frame at a time, either sliding it to a neighbouring cell or dropping it down
 * its column. f_join ties it to a board and has to come first, since f_step does nothing without
 * cj. f_ani starts a slide, f_slide advances it and f_ani_return settles the swap at each end. A
 * fall goes from phase ready to drop and back, and writes the jewel's new cell into the board's
 * grid on landing.
 */
#include "games/jewel/JewelPiece.h"

#include "games/jewel/JewelBoard.h"

namespace pv {

void JewelPiece::f_join(JewelBoard& board) {
  cj = &board;
  sv = board.sv;
  zmax = board.height();
  // Board 1 of a two-board game is turned half a turn: its jewels fall towards world +z.
  if (board.turned() && fl_dropspeed > 0) fl_dropspeed = -fl_dropspeed;
  f_posreset();
  f_setpos();
}

void JewelPiece::f_step() {
  if (anchor() || gone || !cj) return;
  if (sliding())
    f_slide();
  else
    f_fall();
}

bool JewelPiece::still() const {
  if (anchor() || gone || !cj) return true;
  if (sliding() || falling()) return false;
  if (phase != "ready") return true;
  const JewelGrid& grid = cj->g_cardsxy;
  return z < 0 || z >= grid.height() - 1 || grid.at(x, z + 1);
}

Vec3 JewelPiece::f_direction(int v) {
  switch (v) {
    case 1: return {1, 0, 0};
    case -1: return {-1, 0, 0};
    case 2: return {0, 0, 1};
    case -2: return {0, 0, -1};
    default: return {};
  }
}

void JewelPiece::f_ani(int v, JewelPiece* target) {
  f_setpos();
  g_target = target;
  in_pos_target = v;
  f_show_swap(SwapLook::moving);
}

void JewelPiece::f_slide() {
  phase = "move";
  Vec3 d = f_direction(in_pos_target);
  Vec3 goal = in_pos_target == 1 ? pos_right : in_pos_target == -1 ? pos_left : in_pos_target == 2 ? pos_up : pos_down;
  Vec3 at = position() + d * fl_movespeed;
  if ((goal - at).dot(d) <= 0) {
    set_position(goal);
    f_ani_return();
  } else {
    set_position(at);
  }
}

void JewelPiece::f_ani_return() {
  // Kept aside because f_stop clears g_target, and the partner is still told how the swap looks
  // after that.
  JewelPiece* partner = g_target;
  auto partner_live = [partner] { return partner && !partner->gone; };
  if (!bo_return) {
    int dir = in_pos_target;
    // The neighbour points are measured again from the far cell, so the way back (-dir) leads to
    // the cell where the slide began.
    f_setpos();
    in_pos_target = -dir;
    bo_return = true;
    // Only the jewel with bo_orig exchanges the cells; without it the jewel simply slides back.
    if (!bo_orig) return;
    f_posreset();
    bool stood = cj->f_change_cardxy(this, partner, true);
    if (stood) {
      // The swap formed a run somewhere: it stands.
      f_setposfix(false);
      f_stop();
      if (partner_live()) {
        partner->f_setposfix(false);
        partner->f_stop();
      }
    }
    f_show_swap(stood ? SwapLook::stood : SwapLook::refused);
    if (partner_live()) partner->f_show_swap(stood ? SwapLook::stood : SwapLook::refused);
    return;
  }
  if (bo_orig) {
    f_posreset();
    cj->f_change_cardxy(this, partner, true);
  }
  // Without its partner the exchange could not be undone: the jewel rests on its own cell.
  bool restored = partner_live();
  f_setposfix(restored);
  if (restored) {
    partner->f_setposfix(true);
    partner->phase = "ready";
  }
  f_stop();
  f_show_swap(SwapLook::back);
  if (restored) partner->f_show_swap(SwapLook::back);
}

void JewelPiece::f_stop() {
  in_pos_target = 0;
  bo_return = false;
  bo_orig = false;
  g_target = nullptr;
  phase = "ready";
}

void JewelPiece::f_fall() {
  const JewelGrid& grid = cj->g_cardsxy;
  int rows = grid.height();
  if (phase == "ready") {
    // A cell off the grid (a row set by hand) does not fall: the walk stays on the rows.
    if (z < 0 || z >= rows - 1 || grid.at(x, z + 1)) return;
    int target = rows - 1;
    // Looks for the cell above the next jewel down: with 9 rows, this jewel at z 2 and the next at
    // z 6, the target is 5.
    for (int i = z + 1; i + 1 < rows; ++i)
      if (grid.at(x, i + 1)) {
        target = i;
        break;
      }
    g_targetdum = {x, target};
    phase = "drop";
  }
  if (phase != "drop") return;
  Vec3 goal = cj->f_restpos(g_targetdum.x, g_targetdum.z);
  Vec3 at = position();
  at.z -= fl_dropspeed;
  // The product stays positive until the goal is reached, in either direction: a speed of 20
  // lowers world z, -20 on a turned board raises it.
  if ((at.z - goal.z) * fl_dropspeed > 0) {
    set_position(at);
    return;
  }
  set_position(goal);
  cj->g_cardsxy.set(g_targetdum.x, g_targetdum.z, this);
  // x and z must still name the old cell here. It stays taken until the landing, so a jewel right
  // above waits.
  cj->g_cardsxy.clear_if(x, z, this);
  x = g_targetdum.x;
  z = g_targetdum.z;
  set_name(cj->f_cardname(x, z));
  f_posreset();
  f_setpos();
  pos = goal;
  phase = "ready";
}

void JewelPiece::f_setpos() {
  Vec3 at = position();
  pos_left = at - Vec3{sv, 0, 0};
  pos_right = at + Vec3{sv, 0, 0};
  pos_up = at + Vec3{0, 0, sv};
  pos_down = at - Vec3{0, 0, sv};
}

void JewelPiece::f_posreset() {
  if (auto a = cj->f_anchor_near(position())) set_position(*a);
}

void JewelPiece::f_setposfix(bool bo_return_) {
  if (bo_return_) {
    set_position(pos);
    return;
  }
  pos = cj->f_restpos(x, z);
  set_position(pos);
}

}  // namespace pv
