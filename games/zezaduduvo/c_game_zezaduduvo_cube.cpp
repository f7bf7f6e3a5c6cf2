/*
 * Keeps the energy of one arena block and takes the block away when it runs out. f_energy
 * recolours the block on each change; at 0 or below it plays the effects, may leave a pickup,
 * frees the block's cell in the camera's grid and destroys the object, in that order. Without a
 * camera the block still drops and disappears, only silently.
 */
#include "games/zezaduduvo/c_game_zezaduduvo_cube.h"

#include "games/zezaduduvo/ArenaCell.h"
#include "platform/engine/Players.h"
#include "games/zezaduduvo/TankRules.h"
#include "games/zezaduduvo/c_cam_zezaduduvo.h"
#include "games/zezaduduvo/c_game_zezaduduvo.h"
#include "platform/engine/Engine.h"
#include "kit/handoff/PlayMode.h"

namespace pv {

c_game_zezaduduvo_cube::c_game_zezaduduvo_cube() {
  field("type", type);
  field("energy", energy);
}

void c_game_zezaduduvo_cube::start() { type = Players::first_of(object().name, 0, 19, 0); }

void c_game_zezaduduvo_cube::f_energy(float power) {
  // A destroyed block takes nothing more, however many hits reach it in the same step.
  if (destroyed_) return;
  // Damage comes in as negative power: from 6, twelve calls with -0.5 bring the block to 0.
  energy += power;
  if (object().material) object().material->color = TankRules::block_colour(energy);
  if (energy > 0) return;
  destroyed_ = true;
  SceneObject* m = find("Main Camera");
  c_cam_zezaduduvo* cam = m ? m->get<c_cam_zezaduduvo>() : nullptr;
  Vec3 at = object().position;
  if (cam) {
    if (!modes::is_mission(cam->gametype)) cam->f_shake(4, 35);
    cam->f_particle({at.x, at.y + 20, at.z}, "p_rect_1time");
  }
  f_item();
  if (cam) {
    cam->f_sound("as_exp2");
    arena::Cell c = arena::cell_of(at.x, at.z);
    // Cleared only if the cell still holds this very block, so another one registered there is not
    // lost.
    if (cam->block_at(c.ix, c.iz) == &object()) cam->set_block(c.ix, c.iz, nullptr);
  }
  engine().destroy(&object());
}

void c_game_zezaduduvo_cube::f_item() {
  if (type == 1 || (type == 0 && engine().random_int(0, 19) == 0)) f_makeitem();
}

void c_game_zezaduduvo_cube::f_makeitem() {
  int n = TankRules::block_drop(engine().random_int(0, 17));
  engine().instantiate(c_game_zezaduduvo::pickup_path + std::to_string(n), object().position, {0, 0, 0});
}

}  // namespace pv
